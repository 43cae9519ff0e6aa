#pragma once

#include <QLabel>

namespace tavirel {

// A label that acts on a click with the left button (the mail link of the about page).
class TClickLabel final : public QLabel
{
    Q_OBJECT

public:
    explicit TClickLabel(QWidget *parent = nullptr);
    ~TClickLabel() override;
    Q_DISABLE_COPY_MOVE(TClickLabel)

signals:
    void clicked();

protected:
    void mousePressEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;

private:
    bool m_pressed = false;
};

} // namespace tavirel
