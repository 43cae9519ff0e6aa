#pragma once

#include "gui/controls/click_tracker.h"

#include <QLabel>

namespace tavirel {

// A label that acts on a click with the left button (the mail link of the about page). With
// autoSize on, its width follows its text: the contact address is a build setting of any
// length.
class ClickLabel final : public QLabel
{
    Q_OBJECT
    Q_PROPERTY(bool autoSize READ autoSize WRITE setAutoSize)
    Q_PROPERTY(QString text READ text WRITE setText)

public:
    explicit ClickLabel(QWidget *parent = nullptr);
    ~ClickLabel() override;
    Q_DISABLE_COPY_MOVE(ClickLabel)

    bool autoSize() const { return m_autoSize; }
    void setAutoSize(bool autoSize);
    // Hides QLabel::setText so that the width can follow; set the text through this class.
    void setText(const QString &text);

signals:
    void clicked();

protected:
    void changeEvent(QEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;

private:
    void fitWidth();

    bool m_autoSize = false;
    ClickTracker m_click;
};

} // namespace tavirel
