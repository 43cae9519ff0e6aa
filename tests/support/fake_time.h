#pragma once

#include "core/common/time_services.h"

#include <QDateTime>
#include <QList>
#include <QString>

#include <functional>
#include <memory>

namespace tavirel::test {

// The clock and the timers of the tests: time moves only when a test moves it.
class FakeClock final : public Clock
{
public:
    QDateTime now() const override { return m_now; }
    void set(const QDateTime &now) { m_now = now; }
    void setDate(const QDate &date) { m_now = QDateTime(date, QTime(10, 30)); }

private:
    QDateTime m_now{QDate(2004, 6, 15), QTime(10, 30)};
};

class FakeTimers;

// A timer that times out only when the test says so: through FakeTimers::advance, which moves
// the fake clock on, or by fire().
class FakeTimer final : public Timer
{
public:
    FakeTimer(FakeTimers &timers, QString name, std::function<void()> action);
    ~FakeTimer() override;
    void start(int milliseconds) override;
    void stop() override { m_active = false; }
    bool isActive() const override { return m_active; }

    const QString &name() const { return m_name; }
    // The wait asked at the last start, and when it ends on the fake clock.
    int interval() const { return m_interval; }
    const QDateTime &deadline() const { return m_deadline; }
    // Times out now, whatever the clock says, if it is running.
    void fire();

private:
    FakeTimers &m_timers;
    QString m_name;
    std::function<void()> m_action;
    bool m_active = false;
    int m_interval = 0;
    QDateTime m_deadline;
};

class FakeTimers final : public Timers
{
public:
    explicit FakeTimers(FakeClock &clock) : m_clock(clock) {}
    std::unique_ptr<Timer> create(const QString &name, std::function<void()> action) override;

    // The living timer of that name, or nullptr.
    FakeTimer *find(const QString &name) const;
    // Moves the clock on by milliseconds, timing out every running timer whose wait ends on
    // the way, in the order they end, with the clock at that moment.
    void advance(qint64 milliseconds);

private:
    friend class FakeTimer;
    FakeClock &m_clock;
    QList<FakeTimer *> m_timers;
};

} // namespace tavirel::test
