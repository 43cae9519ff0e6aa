#pragma once

#include <QObject>

class QSocketNotifier;

namespace tavirel {

// Turns SIGTERM, SIGINT and SIGHUP into a Qt signal on the UI thread, so the program can save
// before it ends.
class TerminationSignals final : public QObject
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(TerminationSignals)
public:
    explicit TerminationSignals(QObject *parent = nullptr);
    ~TerminationSignals() override;

Q_SIGNALS:
    void terminationRequested();

private:
    void onReadable();
    QSocketNotifier *m_notifier = nullptr;
};

} // namespace tavirel
