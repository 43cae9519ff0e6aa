#pragma once

#include "core/dates/date_locale.h"

#include <QByteArray>
#include <QDate>
#include <QList>
#include <QString>
#include <QStringList>

namespace tavirel {

// A due note as the command line lists it: its number (1 to 7), its title ("Note <k>" when it
// has none), its due date as the program writes dates, and the days left (0 when due today,
// negative once past).
struct DueReportEntry
{
    int note = 0;
    QString title;
    QString dueDate;
    qint64 daysLeft = 0;
    // The time of day on the due date ("14:30"); empty when there is none.
    QString time;
    friend bool operator==(const DueReportEntry &, const DueReportEntry &) = default;
};

// What the notes of a data folder say today: the due notes in note order, and what the window
// would tell the user without stopping: a notes file missing beside the settings file (the
// window starts on empty notes then), and the message of each due-date text that does not
// read (such a note is not due, and the others are listed).
struct DueReport
{
    QList<DueReportEntry> due;
    QStringList warnings;
};

// Reads Tavirel.ini in dataFolder and checks that Notes.not reads, writing nothing, and
// evaluates the due dates on `today` as the window's first showing would: the lead is the days
// of the stored choice (with no choice stored, nothing is due, and the stored days must still
// be a number). Missing files read as the very first start does, with nothing due. The notes'
// bodies are not built (the due dates are all in the settings file): what this costs does not
// grow with them. Throws Error, one line a problem, when a file is there but cannot be read or
// is not understood, or when the stored lead is no number.
DueReport dueReport(const QString &dataFolder, const QDate &today, const DateLocale &locale);

// One line a due note: "Note <k>", its title, its due date, its days left and, for a note with
// a time of day, that time ("14:30"), separated by tabs. A tab or line break in a title reads as a
// space, so that each note stays on its line.
QByteArray dueReportText(const DueReport &report);

// The due notes as a JSON array of objects {"note", "title", "due", "daysLeft"} on one line,
// with "time" ("14:30") for a note that has one; "[]" when none is due.
QByteArray dueReportJson(const DueReport &report);

} // namespace tavirel
