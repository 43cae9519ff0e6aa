#include "core/common/time_services.h"

#include <QTimer>

namespace tavirel {

QDateTime QtClock::now() const
{
    return QDateTime::currentDateTime();
}

namespace {

class QtTimer final : public Timer
{
public:
    explicit QtTimer(std::function<void()> action)
    {
        m_timer.setSingleShot(true);
        QObject::connect(&m_timer, &QTimer::timeout, &m_timer, std::move(action));
    }
    void start(int milliseconds) override { m_timer.start(milliseconds); }
    void stop() override { m_timer.stop(); }
    bool isActive() const override { return m_timer.isActive(); }

private:
    QTimer m_timer;
};

class QtTimers final : public Timers
{
public:
    std::unique_ptr<Timer> create(const QString &, std::function<void()> action) override
    {
        return std::make_unique<QtTimer>(std::move(action));
    }
};

} // namespace

Timers &qtTimers()
{
    static QtTimers timers;
    return timers;
}

} // namespace tavirel
