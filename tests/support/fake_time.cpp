/*
 * Runs timers off a fake clock: a FakeTimer lists itself in its FakeTimers for as long as it
 * lives, and advance() picks from that list. The FakeTimers must therefore outlive its timers.
 */
#include "support/fake_time.h"

#include <utility>

namespace tavirel::test {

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
    // Cleared before the action, so an action that calls start() again leaves the timer running.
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
    // Searches afresh after each firing, as an action may start or stop timers. Advancing 100 with
    // a timer that restarts itself for 40 fires it at 40 and 80.
    for (;;) {
        FakeTimer *next = nullptr;
        for (FakeTimer *timer : std::as_const(m_timers))
            if (timer->isActive() && timer->deadline() <= end &&
                (next == nullptr || timer->deadline() < next->deadline()))
                next = timer;
        if (next == nullptr)
            break;
        // An overdue timer fires without turning the clock back.
        if (next->deadline() > m_clock.now())
            m_clock.set(next->deadline());
        next->fire();
    }
    m_clock.set(end);
}

} // namespace tavirel::test
