#pragma once

#include <QList>
#include <QObject>
#include <QString>

#include <functional>

#include <sys/stat.h>

class QSocketNotifier;

namespace tavirel {

// One copy of the program per data folder: two copies would overwrite each other's notes.
// A second start asks the running copy to bring its window back, then ends; `tavirel --quit`
// asks it to save and end. The copies meet on a local socket (see copy_meeting.h) in a folder
// only this user can reach. When there is no such folder, owned by the user and closed to
// others, the copy runs without the guard (and says so) rather than meet anyone in a place
// others could have prepared.
class SingleInstance final : public QObject
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(SingleInstance)
public:
    explicit SingleInstance(const QString &dataFolder, QObject *parent = nullptr);
    ~SingleInstance() override;

    // True when another copy of this user runs for this folder (it has been asked to show
    // itself); false when this copy is now the one that answers later starts, or runs
    // without the guard.
    bool otherCopyAnswered();

    // While the program starts (its first boxes up, no window yet) a start request waits:
    // releaseRequests() then acts on it, once however many came.
    void holdRequests();
    void releaseRequests();

    // What a request to end does: true when the copy is ending (its notes saved), false when
    // it stays (the save failed, and the user was told). The requester waits until this
    // process has ended, or hears that it stays: as soon as the handler reports a failure
    // through the error box (tavirel::guarded), before the box waits for the user.
    void setQuitHandler(std::function<bool()> handler);

Q_SIGNALS:
    void showRequested();

private:
    void onConnection();
    void answerQuit();
    // Tells the requesters waiting that this copy stays, and lets them go.
    void refuseQuit();

    QByteArray m_socketPath; // empty: no private folder, no guard
    QByteArray m_lockPath;
    int m_listener = -1;
    // The socket file this copy bound: at the end only that one goes, not one another copy
    // has put at the name since.
    struct stat m_socketFile = {};
    QSocketNotifier *m_notifier = nullptr;
    bool m_holding = false;
    bool m_requestHeld = false;
    std::function<bool()> m_quitHandler;
    // The connections of the requests to end, open until this process ends or stays.
    QList<int> m_quitPeers;
    bool m_quitHeld = false;
    bool m_handlingQuit = false;
    bool m_quitFailed = false; // the quit handled now has reported a failure
    bool m_quitting = false;
};

} // namespace tavirel
