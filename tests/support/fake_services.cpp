#include "support/fake_services.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include "core/common/error.h"

namespace tavirel::test {

QStringList EventLog::take()
{
    QStringList events;
    events.swap(m_events);
    return events;
}

QStringList EventLog::matching(const QString &prefix) const
{
    QStringList found;
    for (const QString &event : m_events)
        if (event.startsWith(prefix))
            found << event;
    return found;
}

void FakeDialogs::showMessage(const QString &text)
{
    m_log.add(QStringLiteral("message: ") + text);
    if (whileMessageShown)
        whileMessageShown(text);
}

void FakeNotifications::notify(int k, const QString & /*title*/, const QString &text,
                               const QList<Action> &actions)
{
    QStringList keys;
    for (const Action &action : actions)
        keys << action.key;
    m_log.add(QStringLiteral("desktop: %1: ").arg(k) + text + QStringLiteral(" [") +
              keys.join(QLatin1Char(' ')) + QLatin1Char(']'));
}

int FakeDialogs::showMessageWithChoices(const QString &text, const QStringList &choices)
{
    lastChoices = choices;
    showMessage(text);
    if (choicesTaken.empty())
        return -1;
    const int choice = choicesTaken.front();
    choicesTaken.pop_front();
    return choice;
}

Answer FakeDialogs::askYesNo(const QString &text)
{
    m_log.add(QStringLiteral("question: ") + text);
    if (whileAsked)
        whileAsked(text);
    if (ending)
        return Answer::Unanswered;
    if (answers.empty())
        return Answer::No;
    const bool yes = answers.front();
    answers.pop_front();
    return yes ? Answer::Yes : Answer::No;
}

void FakeDialogs::showError(const QString &text)
{
    m_log.add(QStringLiteral("error: ") + text);
    if (whileMessageShown)
        whileMessageShown(text);
}

std::optional<QColor> FakeDialogs::chooseColor(const QColor &initial)
{
    m_log.add(QStringLiteral("color dialog"));
    colourInitials << initial;
    if (colours.empty())
        return std::nullopt;
    auto answer = colours.front();
    colours.pop_front();
    return answer;
}

std::optional<FontChoice> FakeDialogs::chooseFont(const FontChoice &initial)
{
    m_log.add(QStringLiteral("font dialog"));
    fontInitials << initial;
    if (fonts.empty())
        return std::nullopt;
    auto answer = fonts.front();
    fonts.pop_front();
    return answer;
}

void FakeShell::openUrl(const QUrl &url)
{
    m_log.add(QStringLiteral("open: ") + url.toString());
    opened << url;
}

void FakeShell::showGuide(QWidget *owner)
{
    m_log.add(QStringLiteral("help"));
    guideOwners << owner;
}

void FakePause::pause(int milliseconds)
{
    m_log.add(QStringLiteral("pause: ") + QString::number(milliseconds));
    if (whilePaused)
        whilePaused();
}

void FakeTray::add()
{
    m_log.add(QStringLiteral("tray: add"));
    shown = true;
}

void FakeTray::showMessage(const QString &title, const QString &text)
{
    m_log.add(QStringLiteral("notify: ") + title + QStringLiteral(": ") + text);
}

void FakeTray::remove()
{
    m_log.add(QStringLiteral("tray: remove"));
    shown = false;
}

class FakePrintJob final : public PrintJob
{
public:
    explicit FakePrintJob(FakePrinting &printing) : m_printing(printing) {}
    void writeLine(const QString &line) override
    {
        if (m_printing.failOnLine == m_lines.size() + 1)
            throw Error(QStringLiteral("Erreur d'écriture sur l'imprimante"));
        m_lines << line;
        m_printing.m_log.add(QStringLiteral("job: line ") + line);
    }
    void end() override
    {
        if (m_printing.failOnEnd)
            throw Error(QStringLiteral("Impossible de terminer l'impression"));
        m_printing.jobs << m_lines;
        m_printing.m_log.add(QStringLiteral("job: end"));
    }

private:
    FakePrinting &m_printing;
    QStringList m_lines;
};

std::optional<int> FakePrinting::choosePrinter()
{
    m_log.add(QStringLiteral("print dialog"));
    if (answers.empty())
        return std::nullopt;
    auto answer = answers.front();
    answers.pop_front();
    return answer;
}

std::unique_ptr<PrintJob> FakePrinting::beginJob()
{
    if (failOnBegin)
        throw Error(QStringLiteral("Impossible de démarrer l'impression"));
    m_log.add(QStringLiteral("job: begin"));
    return std::make_unique<FakePrintJob>(*this);
}

FakeServices::FakeServices(const QString &dataFolder)
    : services{clock, dialogs, sound, shell, pause, tray, printing, dataFolder, frenchDateLocale(),
               timers}
{
    trashFolder = QDir(dataFolder).absoluteFilePath(QStringLiteral(".trash"));
    services.trash = [this](const QString &path) {
        if (!trashWorks)
            return false;
        QDir().mkpath(trashFolder);
        const QString name = QFileInfo(path).fileName();
        if (!QFile::rename(path, QDir(trashFolder).filePath(name)))
            return false;
        log.add(QStringLiteral("trash: ") + name);
        return true;
    };
}

} // namespace tavirel::test
