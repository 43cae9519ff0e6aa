#pragma once

#include <QPushButton>

namespace tavirel {

class QuickDateEdit;

// The "..." button inside a date edit's right end; it opens the calendar and writes the
// confirmed date into the edit. Tab never lands on it.
class DateButton final : public QPushButton
{
    Q_OBJECT
public:
    explicit DateButton(QuickDateEdit *edit);
    Q_DISABLE_COPY_MOVE(DateButton)

    // Sizes and places the button for an edit of that outer size: as high as the edit less
    // 3 pixels, 15 % of its width but never wider than high, 3 pixels from its right end.
    // The top is left as it is.
    void layOut(const QSize &editSize);

public Q_SLOTS:
    // The drop-down: the calendar opens at the edit's date (today when it has none); a
    // confirmed date goes through the edit's setDate; the focus ends in the edit.
    void openCalendar();

protected:
    void mousePressEvent(QMouseEvent *event) override;

private:
    QuickDateEdit *m_edit;
};

} // namespace tavirel
