#include "core/notes/autosave.h"

#include "core/common/error.h"
#include "core/notes/notes_model.h"

#include <QCoreApplication>
#include <algorithm>

namespace tavirel {

namespace {

QString autosaveFailedMessage(const QString &failure)
{
    return QCoreApplication::translate(
               "Autosave",
               "L'enregistrement automatique des notes a échoué :\r%1\rTavirel réessaiera à "
               "chaque modification et chaque minute, sans le redire ; tant que les notes ne "
               "sont pas enregistrées, le titre de la fenêtre commence par « * »")
        .arg(errorBoxText(failure));
}

QString savingAgainMessage()
{
    return QCoreApplication::translate(
        "Autosave",
        "L'enregistrement automatique fonctionne de nouveau : les notes sont enregistrées.");
}

} // namespace

Autosave::Autosave(NotesModel &model, NotesStorage &storage, Clock &clock, Timers &timers,
                   Messages &messages, QObject *parent)
    : QObject(parent), m_model(model), m_storage(storage), m_clock(clock), m_messages(messages)
{
    m_timer = timers.create(QStringLiteral("autosave"), [this] { run(); });
    m_retryTimer = timers.create(QStringLiteral("autosave retry"), [this] { run(); });
    m_modelConnection = connect(&m_model, &NotesModel::changed, this, [this] { noteChanged(); });
    connect(&m_storage, &NotesStorage::saved, this, [this] { savedNow(); });

    // Notes taken from the backup are not in the notes file yet.
    if (m_storage.restoredFromBackup())
        noteChanged();
}

Autosave::~Autosave() = default;

void Autosave::stop()
{
    disconnect(m_modelConnection);
    m_timer.reset();
    m_retryTimer.reset();
}

void Autosave::noteChanged()
{
    if (!m_timer || m_storage.isEnding())
        return;
    // The wait starts over at each change, but a long burst of typing is saved all the same
    // once the first change it holds is longestWait old.
    ++m_changeCount;
    const QDateTime now = m_clock.now();
    if (!m_firstUnsavedChange.isValid() || m_firstUnsavedChange > now)
        m_firstUnsavedChange = now;
    const qint64 left = longestWait - m_firstUnsavedChange.msecsTo(now);
    m_timer->start(static_cast<int>(std::clamp<qint64>(left, 0, delay)));
}

bool Autosave::hasUnsavedChanges() const
{
    // Counting changes spares big notes a comparison when nothing happened at all.
    return m_changeCount != m_changeCountAtSave &&
           m_storage.stateToSave() != m_storage.savedState();
}

void Autosave::flush()
{
    if ((m_timer && m_timer->isActive()) || (m_retryTimer && m_retryTimer->isActive()))
        run();
}

void Autosave::run()
{
    // A box a save shows runs its own event loop, in which a timer may time out again.
    if (m_saving || !m_timer)
        return;
    m_timer->stop();
    m_retryTimer->stop();
    m_firstUnsavedChange = QDateTime();
    if (m_storage.isEnding() || m_changeCount == m_changeCountAtSave)
        return;
    // Changed, then changed back; or a version taken from another program.
    if (m_storage.stateToSave() == m_storage.savedState()) {
        m_changeCountAtSave = m_changeCount;
        return;
    }

    // This runs from a timer: nothing may leave it.
    m_saving = true;
    const QString failure = failureOf([this] { m_storage.save(NotesStorage::SaveKind::Autosave); });
    m_saving = false;
    if (failure.isEmpty() || m_storage.isEnding())
        return;

    m_retryTimer->start(retryDelay);
    if (m_failing)
        return;
    // Said once; the window's title keeps saying it until a save goes through.
    m_failing = true;
    Q_EMIT failingChanged(true);
    m_messages.showError(autosaveFailedMessage(failure));
}

void Autosave::savedNow()
{
    m_changeCountAtSave = m_changeCount;
    m_firstUnsavedChange = QDateTime();
    if (m_timer) {
        m_timer->stop();
        m_retryTimer->stop();
    }
    if (!m_failing)
        return;
    m_failing = false;
    Q_EMIT failingChanged(false);
    if (!m_storage.isEnding())
        m_messages.showMessage(savingAgainMessage());
}

} // namespace tavirel
