#pragma once

#include <QDateTime>
#include <QString>
#include <QStringView>

#include <optional>

namespace tavirel {

// How long the user puts a note's reminder off: an hour, until the next new day, a week, or
// until its due date changes ("Ne plus rappeler").
enum class PutOffChoice
{
    OneHour,
    Tomorrow,
    OneWeek,
    UntilDateChanges
};

// Until when a reminder is put off: a local date and time, or (an invalid time) until the
// note's due date changes.
struct PutOff
{
    QDateTime until;

    bool untilDateChanges() const { return !until.isValid(); }
};

// When a reminder put off now with `choice` comes back: an hour from now (to the minute), the
// start of the next day, the start of the day a week after today; nothing (an invalid time)
// for UntilDateChanges.
PutOff putOffFrom(const QDateTime &now, PutOffChoice choice);

// The settings file's value: the local date and time as "dd/MM/yyyy HH:mm", whatever the
// locale, or "echeance" for a put-off that lasts until the due date changes. A value that does
// not read (damaged, from another program) reads as none.
QString storedPutOff(const PutOff &putOff);
std::optional<PutOff> putOffFromStored(QStringView stored);

// Whether a put-off still holds at `now`: it was made for the due date the note still has,
// and its time has not come.
bool putOffHolds(const PutOff &putOff, const QString &putOffDueDate, const QString &dueDate,
                 const QDateTime &now);

// What the due list says of a put-off note: "reporté au 02/01/2027 à 15:30", "reporté au
// 03/01/2027" for the start of a day, "rappel arrêté" until the due date changes.
QString putOffPhrase(const PutOff &putOff);

// The same in the few letters a due-list row has room for, seen from `today`: "à 15:30" the
// same day, "le 03/01" for the start of another day, "le 03/01 à 15:30", "arrêté".
QString putOffShortPhrase(const PutOff &putOff, const QDate &today);

// The local moment of `time` on `date`; a time the clocks skip that night comes an hour later,
// at the first valid time after the skip.
QDateTime localMoment(const QDate &date, const QTime &time);

// A note's time of day on its due date, as the settings file keeps it: "HH:mm" (24 hours).
// A value that does not read (an hour of 25, letters) reads as none.
QString storedDueTime(const QTime &time);
std::optional<QTime> dueTimeFromStored(QStringView stored);

} // namespace tavirel
