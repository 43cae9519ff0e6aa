#pragma once

#include <QWidget>
#include <memory>

namespace Ui {
class Splash;
}

namespace tavirel {

// The small borderless window saying that no note is due. It has no behaviour of its own:
// it is on screen from its creation until the due-date evaluation hides it.
class Splash final : public QWidget
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(Splash)
public:
    // The content (panel and text) is laid out at once, or later with buildContent() so that
    // the window can be on screen before its fonts are looked up.
    enum class Content
    {
        Now,
        Later
    };
    explicit Splash(QWidget *parent = nullptr, Content content = Content::Now);

    void buildContent();
    ~Splash() override;

    // Shows it in front and paints it at once, so it is really on screen during a pause
    // that handles no events.
    void showNow();

private:
    std::unique_ptr<Ui::Splash> m_ui;
    bool m_built = false;
};

} // namespace tavirel
