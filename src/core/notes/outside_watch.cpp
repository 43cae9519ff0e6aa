#include "core/notes/outside_watch.h"

#include "core/common/error.h"
#include "core/notes/notes_storage.h"

#include <QFileInfo>

namespace tavirel {

OutsideWatch::OutsideWatch(NotesStorage &storage, Timers &timers, Messages &messages,
                           QObject *parent)
    : QObject(parent), m_storage(storage), m_messages(messages)
{
    m_settle = timers.create(QStringLiteral("outside changes"), [this] { look(); });
    connect(&m_watcher, &QFileSystemWatcher::fileChanged, this, &OutsideWatch::somethingChanged);
    connect(&m_watcher, &QFileSystemWatcher::directoryChanged, this,
            &OutsideWatch::somethingChanged);
    // The first save makes the folder of a first start: it is watched from then on.
    connect(&m_storage, &NotesStorage::saved, this, &OutsideWatch::watch);
    watch();
}

OutsideWatch::~OutsideWatch() = default;

void OutsideWatch::watch()
{
    // A file replaced by a rename is another file: its watch goes with the old one, so the
    // paths are watched anew each time.
    const QStringList files = m_watcher.files();
    if (!files.isEmpty())
        m_watcher.removePaths(files);
    QStringList paths;
    for (const QString &path :
         {m_storage.dataFolder(), m_storage.notesPath(), m_storage.settingsPath()})
        if (QFileInfo::exists(path) && !m_watcher.directories().contains(path))
            paths << path;
    if (!paths.isEmpty())
        m_watcher.addPaths(paths);
}

void OutsideWatch::somethingChanged()
{
    if (m_storage.isEnding())
        return;
    watch();
    m_settle->start(settleDelay);
}

void OutsideWatch::look()
{
    // This runs from a timer: nothing may leave it.
    const QString failure = failureOf([this] { m_storage.takeOutsideChanges(); });
    if (!failure.isEmpty())
        m_messages.showError(failure);
}

} // namespace tavirel
