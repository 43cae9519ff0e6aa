#pragma once

#include <QObject>
#include <QString>

class QSocketNotifier;

namespace tavirel {

// One copy of the program per data folder: two copies would overwrite each other's notes.
// A second start asks the running copy to bring its window back, then ends. The copies meet
// on a local socket in the user's private runtime folder (plain POSIX, so start-up loads no
// network library).
class SingleInstance final : public QObject
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(SingleInstance)
public:
    explicit SingleInstance(const QString &dataFolder, QObject *parent = nullptr);
    ~SingleInstance() override;

    // True when another copy runs for this folder (it has been asked to show itself); false
    // when this copy is now the one that answers later starts.
    bool otherCopyAnswered();

Q_SIGNALS:
    void showRequested();

private:
    void onConnection();

    QByteArray m_socketPath;
    QByteArray m_lockPath;
    int m_listener = -1;
    QSocketNotifier *m_notifier = nullptr;
};

} // namespace tavirel
