#include "support/fake_services.h"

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

FakeTimer::FakeTimer(FakeTimers &timers, QString name, std::function<void()> action)
    : m_timers(timers), m_name(std::move(name)), m_action(std::move(action))
{
    m_timers.m_timers << this;
}

FakeTimer::~FakeTimer()
{
    m_timers.m_timers.removeOne(this);
}

void FakeTimer::start(int milliseconds)
{
    m_active = true;
    m_interval = milliseconds;
    m_deadline = m_timers.m_clock.now().addMSecs(milliseconds);
}

void FakeTimer::fire()
{
    if (!m_active)
        return;
    m_active = false;
    m_action();
}

std::unique_ptr<Timer> FakeTimers::create(const QString &name, std::function<void()> action)
{
    return std::make_unique<FakeTimer>(*this, name, std::move(action));
}

FakeTimer *FakeTimers::find(const QString &name) const
{
    for (FakeTimer *timer : m_timers)
        if (timer->name() == name)
            return timer;
    return nullptr;
}

void FakeTimers::advance(qint64 milliseconds)
{
    const QDateTime end = m_clock.now().addMSecs(milliseconds);
    for (;;) {
        FakeTimer *next = nullptr;
        for (FakeTimer *timer : std::as_const(m_timers))
            if (timer->isActive() && timer->deadline() <= end &&
                (next == nullptr || timer->deadline() < next->deadline()))
                next = timer;
        if (next == nullptr)
            break;
        if (next->deadline() > m_clock.now())
            m_clock.set(next->deadline());
        next->fire();
    }
    m_clock.set(end);
}

FakeServices::FakeServices(const QString &dataFolder)
    : services{clock, dialogs, sound, shell, pause, tray, printing, dataFolder, frenchDateLocale(),
               timers}
{
}

} // namespace tavirel::test
