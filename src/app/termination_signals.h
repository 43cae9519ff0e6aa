#pragma once

#include <QObject>

#include <array>
#include <csignal>

class QSocketNotifier;

namespace tavirel {

// Turns SIGTERM, SIGINT and SIGHUP, and the session's end, into one Qt signal on the UI
// thread, so the program can save before it ends. The session manager ends a session with a
// quit request to the application (a Quit event); the program's own ending never makes one,
// so every Quit event counts as the session's end and goes no further.
//
// One object at a time: it owns the process's handlers of the three signals while it lives,
// and gives back the ones that were there before.
class TerminationSignals final : public QObject
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(TerminationSignals)
public:
    explicit TerminationSignals(QObject *parent = nullptr);
    ~TerminationSignals() override;

Q_SIGNALS:
    void terminationRequested();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void onReadable();
    QSocketNotifier *m_notifier = nullptr;
    bool m_installed = false;
    // The handlers of SIGTERM, SIGINT and SIGHUP before ours.
    std::array<struct sigaction, 3> m_previous{};
};

// Closes every box and dialog on screen, the innermost first, as a run that is ending must:
// nobody is left to answer them. Each one's exec() returns once its own loop is back in
// control.
void closeOpenBoxes();

} // namespace tavirel
