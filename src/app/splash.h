#pragma once

#include <QWidget>
#include <memory>

namespace Ui {
class TSplash;
}

namespace tavirel {

// The small borderless window saying that no note is due. It has no behaviour of its own:
// it is on screen from its creation until the due-date evaluation hides it.
class TSplash final : public QWidget
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(TSplash)
public:
    explicit TSplash(QWidget *parent = nullptr);
    ~TSplash() override;

    // Shows it in front and paints it at once, so it is really on screen during a pause
    // that handles no events.
    void showNow();

private:
    std::unique_ptr<Ui::TSplash> m_ui;
};

} // namespace tavirel
