#pragma once

#include <QLabel>

namespace tavirel {

// A word-wrapped label that keeps its whole text in view: when the text does not fit its box
// in the label's font (a substitute face can be wider than the one the layout was drawn for,
// and some texts are build settings), it is drawn in the largest smaller size that fits.
// font() stays the font the layout gave.
class FitLabel final : public QLabel
{
    Q_OBJECT

public:
    explicit FitLabel(QWidget *parent = nullptr);
    ~FitLabel() override;
    Q_DISABLE_COPY_MOVE(FitLabel)

    // The font the text is drawn in now.
    QFont fittedFont() const;

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    bool fits(const QFont &font) const;
};

} // namespace tavirel
