#pragma once

#include "core/common/time_services.h"
#include "core/notes/messages.h"
#include "core/notes/notes_storage.h"

#include <QDateTime>
#include <QObject>

#include <memory>
#include <optional>

namespace tavirel {

class NotesModel;

// Saving as the user goes: a few seconds after the model last changed both files are saved
// as closing saves them, so a crash, a kill or a power cut loses at most those seconds. The
// save comes `delay` after the last change, and no later than `longestWait` after
// the first change not saved yet, however long the typing goes on. A failing autosave tells
// once (failingChanged marks the window meanwhile) and tries again at the next change and
// every `retryDelay`.
class Autosave final : public QObject
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(Autosave)
public:
    static constexpr int delay = 3000;
    static constexpr int longestWait = 30000;
    static constexpr int retryDelay = 60000;

    // Watches the model from now on: call it once the files are read.
    Autosave(NotesModel &model, NotesStorage &storage, Clock &clock, Timers &timers,
             Messages &messages, QObject *parent = nullptr);
    ~Autosave() override;

    // Stops watching: nothing saves from here on.
    void stop();

    // Any change a save would store: (re)starts the wait.
    void noteChanged();
    // What the timers run: saves when something changed since the last save.
    void run();
    // Saves at once a change the autosave still waits for (before hiding, for instance).
    void flush();
    bool hasUnsavedChanges() const;
    bool isFailing() const { return m_failing; }

Q_SIGNALS:
    // The autosave started or stopped failing (before the message that says so).
    void failingChanged(bool failing);

private:
    // After every save that went through: nothing waits any more, a failure mark goes.
    void savedNow();

    NotesModel &m_model;
    NotesStorage &m_storage;
    Clock &m_clock;
    Messages &m_messages;
    std::unique_ptr<Timer> m_timer;
    std::unique_ptr<Timer> m_retryTimer;
    QMetaObject::Connection m_modelConnection;
    // When the first change not saved yet was made; invalid when there is none.
    QDateTime m_firstUnsavedChange;
    // Changes so far, and how many the last save had seen.
    quint64 m_changeCount = 0;
    quint64 m_changeCountAtSave = 0;
    bool m_saving = false;
    bool m_failing = false;
};

} // namespace tavirel
