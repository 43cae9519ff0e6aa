#pragma once

#include <QList>
#include <QString>
#include <QWidget>

class QKeyEvent;
class QListWidget;
class QTextBrowser;

namespace tavirel {

// The user guide shipped inside the program (HTML in the resources) in a small window: the
// table of contents on the left, one entry per section heading, and the guide on the right.
class HelpWindow final : public QWidget
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(HelpWindow)
public:
    // Where the guide in `language` ("de", "pt_BR"; empty for French) lies in the resources:
    // the French guide when there is none in that language.
    static QString guideSource(const QString &language);

    // The guide's window over `owner`, made the first time and brought forward afterwards:
    // one per owner, closed with it.
    static HelpWindow *showGuide(QWidget *owner, const QString &language = QString());

    explicit HelpWindow(QWidget *parent = nullptr, const QString &language = QString());
    ~HelpWindow() override;

    // The contents' entries, in order, and the section each one goes to.
    QStringList contents() const;
    void showSection(int index);

protected:
    void keyPressEvent(QKeyEvent *event) override;

private:
    void fillContents();

    QListWidget *m_contents = nullptr;
    QTextBrowser *m_text = nullptr;
    QStringList m_anchors;
};

} // namespace tavirel
