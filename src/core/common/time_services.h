#pragma once

#include <QDateTime>
#include <QString>

#include <functional>
#include <memory>

namespace tavirel {

// The time as the logic sees it: the clock and the timers come through these, so that the
// program runs on the system's and the tests on fakes moved on by hand.

class Clock
{
public:
    virtual ~Clock() = default;
    virtual QDateTime now() const = 0;
};

// The system's clock.
class QtClock final : public Clock
{
public:
    QDateTime now() const override;
};

// A one-shot timer on the event loop of the thread that made it: start() runs its action once
// after the given time, unless it is stopped or started again first (which starts the wait
// over). Tests use timers they fire by hand, so nothing waits.
class Timer
{
public:
    virtual ~Timer() = default;
    virtual void start(int milliseconds) = 0;
    virtual void stop() = 0;
    virtual bool isActive() const = 0;
};

class Timers
{
public:
    virtual ~Timers() = default;
    // A stopped timer that runs action when it times out; name tells it apart in tests.
    virtual std::unique_ptr<Timer> create(const QString &name, std::function<void()> action) = 0;
};

// The timers of the event loop, for production.
Timers &qtTimers();

} // namespace tavirel
