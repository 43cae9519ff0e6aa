#include "app/termination_signals.h"

#include <QApplication>
#include <QDialog>
#include <QEvent>
#include <QSocketNotifier>

#include <cerrno>
#include <fcntl.h>
#include <iterator>
#include <sys/socket.h>
#include <unistd.h>

namespace tavirel {

namespace {

constexpr int handledSignals[] = {SIGTERM, SIGINT, SIGHUP};

// Written by the signal handler, read on the UI thread.
int signalPipe[2] = {-1, -1};

void onSignal(int number)
{
    // Only async-signal-safe work here: wake the UI thread. The interrupted code may be about
    // to read errno, which a failed write (a full pipe) would change.
    const int savedErrno = errno;
    const char byte = static_cast<char>(number);
    [[maybe_unused]] const ssize_t written = ::write(signalPipe[0], &byte, 1);
    errno = savedErrno;
}

void closePipe()
{
    for (int &end : signalPipe) {
        if (end >= 0)
            ::close(end);
        end = -1;
    }
}

} // namespace

TerminationSignals::TerminationSignals(QObject *parent) : QObject(parent)
{
    if (QCoreApplication *application = QCoreApplication::instance())
        application->installEventFilter(this);

    if (::socketpair(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0, signalPipe) != 0)
        return;
    ::fcntl(signalPipe[0], F_SETFL, O_NONBLOCK);
    ::fcntl(signalPipe[1], F_SETFL, O_NONBLOCK);
    m_notifier = new QSocketNotifier(signalPipe[1], QSocketNotifier::Read, this);
    connect(m_notifier, &QSocketNotifier::activated, this, &TerminationSignals::onReadable);

    struct sigaction action = {};
    action.sa_handler = onSignal;
    sigemptyset(&action.sa_mask);
    action.sa_flags = SA_RESTART;
    static_assert(std::size(handledSignals) == std::tuple_size_v<decltype(m_previous)>);
    for (size_t i = 0; i < m_previous.size(); ++i)
        ::sigaction(handledSignals[i], &action, &m_previous[i]);
    m_installed = true;
}

TerminationSignals::~TerminationSignals()
{
    if (m_installed) {
        for (size_t i = 0; i < m_previous.size(); ++i)
            ::sigaction(handledSignals[i], &m_previous[i], nullptr);
    }
    delete m_notifier;
    m_notifier = nullptr;
    closePipe();
}

bool TerminationSignals::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == QCoreApplication::instance() && event->type() == QEvent::Quit) {
        Q_EMIT terminationRequested();
        return true; // the program ends itself, once saved
    }
    return QObject::eventFilter(watched, event);
}

void TerminationSignals::onReadable()
{
    char byte = 0;
    while (::read(signalPipe[1], &byte, 1) == 1) {
    }
    Q_EMIT terminationRequested();
}

void closeOpenBoxes()
{
    // A box that refuses to go is hidden; one still modal after that is left, rather than
    // looping for ever.
    for (int remaining = 50; remaining > 0; --remaining) {
        QWidget *box = QApplication::activeModalWidget();
        if (box == nullptr)
            break;
        if (auto *dialog = qobject_cast<QDialog *>(box))
            dialog->reject();
        else
            box->close();
        if (QApplication::activeModalWidget() == box)
            box->hide();
        if (QApplication::activeModalWidget() == box)
            break;
    }
    const QWidgetList windows = QApplication::topLevelWidgets();
    for (QWidget *window : windows) {
        if (auto *dialog = qobject_cast<QDialog *>(window); dialog && dialog->isVisible())
            dialog->reject();
    }
}

} // namespace tavirel
