#pragma once

#include "core/common/note_slots.h"
#include "core/dates/date_locale.h"

#include <QDate>
#include <QDateTime>
#include <QList>
#include <QString>
#include <QStringList>

#include <array>
#include <optional>

namespace tavirel {

// Whole days from today to a due date: 0 when due today, negative once the date has passed.
// Both dates must be valid (the text-to-date conversion never gives an invalid one).
qint64 daysLeft(const QDate &dueDate, const QDate &today);

// Days left until a note's due date, or nothing when the note has no due date (or one whose
// text does not read as a date): such a note is never due.
using DaysLeft = std::optional<qint64>;

// A note is due once its days left are at most the lead; the lead is inclusive, so a note
// due in exactly `lead` days counts, and so does every past one. A note without a due date
// never is.
bool isDue(DaysLeft daysLeft, int lead);

// The days left until the due date a date text gives, read in the locale's short date form:
// nothing for an empty text (a note without a due date). A text that does not read as a
// date raises the conversion error ("'<text>' n'est pas une date correcte").
DaysLeft daysLeftOfText(const QString &dueDateText, const QDate &today, const DateLocale &locale);

// What a showing that finds a note due says in its message box.
QString dueMessage();

// Whether a showing warns of a due note: a lead is chosen (`leadIndex` 0 to 4, see
// reminderLead; with none chosen no showing warns) and some note's due date reads and falls
// within it. A date text that does not read is skipped here; the showing reports it.
bool anyNoteDue(const std::array<QString, noteCount> &dueDates, int leadIndex, const QDate &today,
                const DateLocale &locale);

// Whether the first showing will warn of a due note, told from the settings file in
// dataFolder alone and only when it reads cleanly beside a notes file: the due message can
// then come before the notes are read and the window is built.
// Notes whose reminder is put off at `now` do not warn.
bool firstShowingWarns(const QString &dataFolder, const QDateTime &now, const DateLocale &locale);

// The choices beside OK in the due message, in the order of PutOffChoice: "Dans une heure",
// "Demain", "Dans une semaine".
QStringList dueMessageChoices();

// A note as a reminder that reaches a hidden window names it: its number (1 to 7), its
// title and its due date as the note shows it.
struct DueNote
{
    int number = 0;
    QString title;
    QString dueDate;
};

// What names note k: its title, or "Note <k>" when it has none.
QString noteTitleOrNumber(int k, const QString &title);

// Note k named by its number first: "Note <k>", or "Note <k> : <title>" when it has a title
// (its tab and its due row as a screen reader says them, the other versions' notes).
QString numberedNoteName(int k, const QString &title);

// The desktop notification's text for due notes, in note order: one line a note, its title
// (or "Note <k>" when it has none), " : " and its due date.
QString dueNotificationText(const QList<DueNote> &notes);

// One choice of leadChoice: the caption shown in leadCaption and the lead in days as leadDaysEdit
// holds it.
struct ReminderLead
{
    QString caption;
    QString days;
};

// The choice of item `index` (0 to 4); nothing for any other index, which means that no
// item is selected.
std::optional<ReminderLead> reminderLead(int index);

} // namespace tavirel
