#include "gui/reminders/alarm_sound.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <QLibrary>

#include <canberra.h>

namespace {

// libcanberra is loaded on the first alarm, not linked: start-up does not pay for the sound
// library and the codecs it pulls in.
struct Canberra
{
    decltype(&ca_context_create) context_create = nullptr;
    decltype(&ca_context_destroy) context_destroy = nullptr;
    decltype(&ca_context_open) context_open = nullptr;
    decltype(&ca_context_change_props) context_change_props = nullptr;
    decltype(&ca_context_play_full) context_play_full = nullptr;
    decltype(&ca_context_cancel) context_cancel = nullptr;
    decltype(&ca_proplist_create) proplist_create = nullptr;
    decltype(&ca_proplist_destroy) proplist_destroy = nullptr;
    decltype(&ca_proplist_sets) proplist_sets = nullptr;
};

template <typename Function> bool resolve(QLibrary &library, const char *name, Function &function)
{
    function = reinterpret_cast<Function>(library.resolve(name));
    return function != nullptr;
}

const Canberra *canberra()
{
    static const Canberra *const api = []() -> const Canberra * {
        static QLibrary library(QStringLiteral("canberra"), 0);
        static Canberra loaded;
        if (!library.load())
            return nullptr;
        const bool complete =
            resolve(library, "ca_context_create", loaded.context_create) &&
            resolve(library, "ca_context_destroy", loaded.context_destroy) &&
            resolve(library, "ca_context_open", loaded.context_open) &&
            resolve(library, "ca_context_change_props", loaded.context_change_props) &&
            resolve(library, "ca_context_play_full", loaded.context_play_full) &&
            resolve(library, "ca_context_cancel", loaded.context_cancel) &&
            resolve(library, "ca_proplist_create", loaded.proplist_create) &&
            resolve(library, "ca_proplist_destroy", loaded.proplist_destroy) &&
            resolve(library, "ca_proplist_sets", loaded.proplist_sets);
        return complete ? &loaded : nullptr;
    }();
    return api;
}

} // namespace

namespace tavirel {

namespace {

const QString kAlarmFileName = QStringLiteral("rappel.wav");

// Errors after which the context is of no more use: the sound server is gone or was never
// there. The next alarm opens a new context, so a server started later is found.
bool serverLost(int error)
{
    return error == CA_ERROR_STATE || error == CA_ERROR_DISCONNECTED ||
           error == CA_ERROR_NOTAVAILABLE || error == CA_ERROR_FORKED;
}

} // namespace

QStringList alarmSearchFolders()
{
    // Our own chime first: a file of the same name in whatever folder the program was started
    // from is only a fallback, so it can never take the place of the one we ship. The data
    // folder is found from the executable, so a copy installed under any prefix finds its own.
    const QString programFolder = QCoreApplication::applicationDirPath();
    return {programFolder, QDir::cleanPath(programFolder + QStringLiteral("/../share/tavirel")),
            QStringLiteral(".")};
}

CanberraAlarm::CanberraAlarm(QObject *parent) : CanberraAlarm(alarmSearchFolders(), parent) {}

CanberraAlarm::CanberraAlarm(QStringList searchFolders, QObject *parent)
    : QObject(parent), m_searchFolders(std::move(searchFolders))
{
}

CanberraAlarm::~CanberraAlarm()
{
    closeContext();
}

void CanberraAlarm::playAlarm()
{
    if (!openContext())
        return;

    // A later alarm replaces one still playing.
    if (m_playingId != 0) {
        canberra()->context_cancel(m_context, m_playingId);
        m_playingId = 0;
    }

    const QString file = findAlarmFile();
    int result =
        file.isEmpty() ? CA_ERROR_NOTFOUND : play(CA_PROP_MEDIA_FILENAME, QFile::encodeName(file));
    // A missing or unplayable file gives the desktop's alarm sound, or its bell: a reminder
    // is never silent for want of the chime.
    if (result != CA_SUCCESS && !serverLost(result))
        result = play(CA_PROP_EVENT_ID, QByteArrayLiteral("alarm-clock-elapsed"));
    if (result != CA_SUCCESS && !serverLost(result))
        result = play(CA_PROP_EVENT_ID, QByteArrayLiteral("bell"));
    if (serverLost(result))
        closeContext();
}

bool CanberraAlarm::openContext()
{
    if (m_context)
        return true;
    if (!canberra() || canberra()->context_create(&m_context) != CA_SUCCESS) {
        m_context = nullptr;
        return false;
    }
    const QByteArray name = QCoreApplication::applicationName().toUtf8();
    if (!name.isEmpty())
        canberra()->context_change_props(m_context, CA_PROP_APPLICATION_NAME, name.constData(),
                                         nullptr);
    if (canberra()->context_open(m_context) != CA_SUCCESS) {
        closeContext();
        return false;
    }
    return true;
}

void CanberraAlarm::closeContext()
{
    if (m_context) {
        // Stops what still plays; its callbacks come back here with CA_ERROR_DESTROYED.
        canberra()->context_destroy(m_context);
        m_context = nullptr;
    }
    m_playingId = 0;
}

QString CanberraAlarm::findAlarmFile() const
{
    for (const QString &folder : m_searchFolders) {
        const QFileInfo file(QDir(folder), kAlarmFileName);
        if (file.isFile() && file.isReadable())
            return file.absoluteFilePath();
    }
    return {};
}

int CanberraAlarm::play(const char *property, const QByteArray &value)
{
    ca_proplist *properties = nullptr;
    if (canberra()->proplist_create(&properties) != CA_SUCCESS)
        return CA_ERROR_OOM;
    int result = canberra()->proplist_sets(properties, property, value.constData());
    if (result == CA_SUCCESS) {
        if (++m_lastId == 0)
            ++m_lastId;
        result = canberra()->context_play_full(m_context, m_lastId, properties,
                                               &CanberraAlarm::finishedOnServerThread, this);
        if (result == CA_SUCCESS)
            m_playingId = m_lastId;
    }
    canberra()->proplist_destroy(properties);
    return result;
}

void CanberraAlarm::finishedOnServerThread(ca_context *, std::uint32_t id, int error, void *self)
{
    // Runs on the sound library's thread (or inside ca_context_destroy, when the alarm is
    // going away): the alarm's state belongs to the user-interface thread, so hand it over.
    if (error == CA_ERROR_DESTROYED)
        return;
    auto *alarm = static_cast<CanberraAlarm *>(self);
    QMetaObject::invokeMethod(
        alarm, [alarm, id] { alarm->finished(id); }, Qt::QueuedConnection);
}

void CanberraAlarm::finished(std::uint32_t id)
{
    if (id == m_playingId)
        m_playingId = 0;
}

} // namespace tavirel
