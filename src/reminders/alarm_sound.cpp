#include "reminders/alarm_sound.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <canberra.h>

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
    // from is only a fallback, so it can never take the place of the one we ship.
    return {QCoreApplication::applicationDirPath(), QStringLiteral(".")};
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
        ca_context_cancel(m_context, m_playingId);
        m_playingId = 0;
    }

    const QString file = findAlarmFile();
    int result =
        file.isEmpty() ? CA_ERROR_NOTFOUND : play(CA_PROP_MEDIA_FILENAME, QFile::encodeName(file));
    // As with the older program, a missing or unplayable file gives the default sound.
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
    if (ca_context_create(&m_context) != CA_SUCCESS) {
        m_context = nullptr;
        return false;
    }
    const QByteArray name = QCoreApplication::applicationName().toUtf8();
    if (!name.isEmpty())
        ca_context_change_props(m_context, CA_PROP_APPLICATION_NAME, name.constData(), nullptr);
    if (ca_context_open(m_context) != CA_SUCCESS) {
        closeContext();
        return false;
    }
    return true;
}

void CanberraAlarm::closeContext()
{
    if (m_context) {
        // Stops what still plays; its callbacks come back here with CA_ERROR_DESTROYED.
        ca_context_destroy(m_context);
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
    if (ca_proplist_create(&properties) != CA_SUCCESS)
        return CA_ERROR_OOM;
    int result = ca_proplist_sets(properties, property, value.constData());
    if (result == CA_SUCCESS) {
        if (++m_lastId == 0)
            ++m_lastId;
        result = ca_context_play_full(m_context, m_lastId, properties,
                                      &CanberraAlarm::finishedOnServerThread, this);
        if (result == CA_SUCCESS)
            m_playingId = m_lastId;
    }
    ca_proplist_destroy(properties);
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
