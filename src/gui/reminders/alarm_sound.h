#pragma once

#include "gui/platform/services.h"

#include <QByteArray>
#include <QObject>
#include <QStringList>

#include <cstdint>

struct ca_context;

namespace tavirel {

// Where "rappel.wav" is looked for, in this order: the executable's folder (a copy that runs
// from its build or its own folder), the program's data folder of an installed copy
// (<prefix>/share/tavirel beside <prefix>/bin), then the current folder at the time of the
// alarm (".").
QStringList alarmSearchFolders();

// The alarm played through libcanberra (the desktop's sound server), asynchronously.
// "rappel.wav" is played from the first search folder that has it; when none has it, or it
// cannot be played, the desktop's alarm sound of the freedesktop theme plays instead
// ("alarm-clock-elapsed", else "bell"). The sound server is reached on the first alarm only,
// so start-up never waits for it; a failure to play is not reported.
class CanberraAlarm final : public QObject, public Sound
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(CanberraAlarm)
public:
    explicit CanberraAlarm(QObject *parent = nullptr);
    explicit CanberraAlarm(QStringList searchFolders, QObject *parent = nullptr);
    ~CanberraAlarm() override;

    void playAlarm() override;

    // From the start of an alarm until the sound server reports its end (or it is replaced).
    bool isPlaying() const { return m_playingId != 0; }

private:
    static void finishedOnServerThread(ca_context *context, std::uint32_t id, int error,
                                       void *self);
    void finished(std::uint32_t id);
    bool openContext();
    void closeContext();
    QString findAlarmFile() const;
    int play(const char *property, const QByteArray &value);

    QStringList m_searchFolders;
    ca_context *m_context = nullptr;
    std::uint32_t m_lastId = 0;
    std::uint32_t m_playingId = 0; // 0: nothing playing
};

} // namespace tavirel
