#pragma once

#include "core/common/note_slots.h"
#include "core/common/time_services.h"
#include "core/notes/messages.h"
#include "core/notes/notes_storage.h"
#include "core/storage/other_copies.h"

#include <QDateTime>
#include <QList>
#include <QObject>
#include <QString>
#include <QStringList>

#include <array>
#include <memory>
#include <optional>

namespace tavirel {

class NotesModel;

// How one note of another version stands against the note here, the seven notes being
// independent: the same; changed here only, or not at all in the other (the note here stays);
// changed in the other only (it is taken as it is); or changed on both sides, differently,
// which only the user can settle. Without the version both came from, every note that
// differs is the user's to settle.
enum class NoteComparison
{
    Same,
    KeepCurrent,
    TakeOther,
    Differ
};

// The three-way rule for one note, its parts given by fingerprint.
NoteComparison compareNote(const NotesFingerprint &current, const NotesFingerprint &other,
                           const std::optional<NotesFingerprint> &common);

// What the settings file keeps of note k (1 to 7): its title, its due date and how it
// repeats, as a save stores them.
struct NoteHeading
{
    QString title;
    QString dueDate;
    QString repetition;
    QString repetitionStart;
    friend bool operator==(const NoteHeading &, const NoteHeading &) = default;
};
NoteHeading noteHeading(const Settings &settings, int k);

// The rule for the seven notes of a notes file, and for the seven headings of a settings file.
using NoteComparisons = std::array<NoteComparison, noteCount>;
NoteComparisons compareBodies(const StoredNotes &current, const StoredNotes &other,
                              const std::optional<NoteFingerprints> &common);
NoteComparisons compareHeadings(const Settings &current, const Settings &other,
                                const std::optional<Settings> &common);

// What the user chose for a note changed on both sides: the note here, the other version's,
// or both (the other's body after the note's own, under a line saying where and when it came
// from; for a settings file, its title and due date told on that line).
enum class NoteChoice
{
    KeepThis,
    TakeOther,
    KeepBoth
};

// The other versions of the data files that lie beside them (see findOtherVersions): found at
// start-up (one listing; they are read once the window is up) and at every look for outside
// changes. The notes that only the other version changed are taken without a question; the
// user is told once per file, naming it; the notes changed on both sides wait for the user
// (pending, settle). A version with nothing left to settle goes to the desktop's trash once
// the notes it gave are saved, so that it is neither offered again nor lost. A file that
// does not read as a version of the notes is named and left alone.
class OtherVersions final : public QObject
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(OtherVersions)
public:
    // The versions lying there now came before this run: nothing is known of what they came
    // from. `examine` runs from a timer of its own, started now.
    OtherVersions(NotesModel &model, NotesStorage &storage, Timers &timers, Messages &messages,
                  Trash trash = desktopTrash(), QObject *parent = nullptr);
    ~OtherVersions() override;

    // One note's side, as the view shows it.
    struct NoteSide
    {
        QString title;
        QString dueDate;
        QString repetition;
        QString body;
    };
    struct DifferingNote
    {
        int note = 0; // 1 to 7
        NoteSide current;
        NoteSide other;
    };
    struct Version
    {
        QString path;
        // A copy of the settings file (titles, due dates, repetitions) or of the notes file.
        bool settings = false;
        QDateTime modified;
        QList<DifferingNote> notes;
    };
    // The versions with notes left to settle, each with those notes as they stand now.
    QList<Version> pending() const;

    // Reads the versions found and not read yet, takes what is certain and tells the user.
    void examine();

    // Takes the user's choices for the version at path (a note without a choice stays as it
    // is here), saves the notes and puts the version away. Throws Error when the save failed:
    // the choices are in the notes, and the version stays where it is until a save of them
    // goes through.
    void settle(const QString &path, const QHash<int, NoteChoice> &choices);

Q_SIGNALS:
    // The versions waiting for the user changed.
    void pendingChanged();
    // The user was just told of versions with notes left to settle.
    void waitingForUser();
    // Titles, due dates or repetitions came from another version into the model (taken
    // without a question, or settled).
    void headingsTaken();

private:
    struct Copy
    {
        QString path;
        bool settings = false;
        std::optional<CommonVersion> common;
        bool examined = false;
        bool unreadable = false;
        // The size and time of a copy that did not read: once they change (a sync tool that
        // writes in place has finished it), it is read again.
        qint64 unreadSize = -1;
        QDateTime unreadTime;
        // Notes taken or settled: not offered again, whatever happens to them here.
        std::array<bool, noteCount> settled{};
        // Nothing left to settle: the copy goes away once the notes are saved.
        bool done = false;
    };
    struct Contents
    {
        bool read = false;
        StoredNotes notes;
        Settings settings;
    };
    void find(bool knowCommon);
    // The copy found at path; null when there is none (any more).
    Copy *copyAt(const QString &path);
    Contents read(const Copy &copy) const;
    NoteComparisons compare(const Copy &copy, const Contents &contents) const;
    void take(const Copy &copy, const Contents &contents, int k);
    void keepBoth(const Copy &copy, const Contents &contents, int k);
    // Saves what the versions gave (tookSome) or what the user chose, then puts away the
    // versions with nothing left to settle.
    void saveAndPutAway(bool tookSome = false);
    void putAwayDone();
    QList<DifferingNote> differing(const Copy &copy, const Contents &contents) const;

    NotesModel &m_model;
    NotesStorage &m_storage;
    Messages &m_messages;
    Trash m_trash;
    std::unique_ptr<Timer> m_examine;
    QList<Copy> m_copies;
};

} // namespace tavirel
