#include "core/reminders/put_off.h"

#include "core/dates/date_text.h"

#include <QCoreApplication>

namespace tavirel {

namespace {

// Plain ASCII, one form whatever the locale: the file is read by other programs, and a value
// typed by hand is easy to get right.
const QString timeFormat = QStringLiteral("HH:mm");
const QString putOffFormat = storedDateFormat() + QLatin1Char(' ') + timeFormat;
const QString untilDateChangesValue = QStringLiteral("echeance");

} // namespace

PutOff putOffFrom(const QDateTime &now, PutOffChoice choice)
{
    switch (choice) {
    case PutOffChoice::OneHour: {
        // To the minute, as the file keeps it: the seconds would come back as a minute early.
        const QDateTime later = now.addSecs(3600);
        return {QDateTime(later.date(), QTime(later.time().hour(), later.time().minute()))};
    }
    case PutOffChoice::Tomorrow:
        return {now.date().addDays(1).startOfDay()};
    case PutOffChoice::OneWeek:
        return {now.date().addDays(7).startOfDay()};
    case PutOffChoice::UntilDateChanges:
        break;
    }
    return {};
}

QString storedPutOff(const PutOff &putOff)
{
    return putOff.untilDateChanges() ? untilDateChangesValue
                                     : putOff.until.toLocalTime().toString(putOffFormat);
}

std::optional<PutOff> putOffFromStored(QStringView stored)
{
    const QString value = stored.trimmed().toString();
    if (value.isEmpty())
        return std::nullopt;
    if (value.compare(untilDateChangesValue, Qt::CaseInsensitive) == 0)
        return PutOff{};
    // The date and the time apart: a local time the clocks skip that night still reads (as
    // the first valid time after it).
    const QStringList parts = value.split(QLatin1Char(' '), Qt::SkipEmptyParts);
    if (parts.size() != 2)
        return std::nullopt;
    const QDate date = QDate::fromString(parts.at(0), storedDateFormat());
    const QTime time = QTime::fromString(parts.at(1), timeFormat);
    if (!date.isValid() || !time.isValid())
        return std::nullopt;
    const QDateTime until = localMoment(date, time);
    if (!until.isValid())
        return std::nullopt;
    return PutOff{until};
}

bool putOffHolds(const PutOff &putOff, const QString &putOffDueDate, const QString &dueDate,
                 const QDateTime &now)
{
    if (putOffDueDate != dueDate)
        return false;
    return putOff.untilDateChanges() || now < putOff.until;
}

QString putOffPhrase(const PutOff &putOff)
{
    if (putOff.untilDateChanges())
        return QCoreApplication::translate("PutOff", "rappel arrêté");
    const QDateTime until = putOff.until.toLocalTime();
    const QString day = until.date().toString(storedDateFormat());
    if (until == until.date().startOfDay())
        return QCoreApplication::translate("PutOff", "reporté au %1").arg(day);
    return QCoreApplication::translate("PutOff", "reporté au %1 à %2")
        .arg(day, until.time().toString(timeFormat));
}

QString putOffShortPhrase(const PutOff &putOff, const QDate &today)
{
    if (putOff.untilDateChanges())
        return QCoreApplication::translate("PutOff", "arrêté");
    const QDateTime until = putOff.until.toLocalTime();
    const QString time = until.time().toString(timeFormat);
    const QString day = until.date().toString(QStringLiteral("dd/MM"));
    if (until.date() == today)
        return QCoreApplication::translate("PutOff", "à %1").arg(time);
    if (until == until.date().startOfDay())
        return QCoreApplication::translate("PutOff", "le %1").arg(day);
    return QCoreApplication::translate("PutOff", "le %1 à %2").arg(day, time);
}

QDateTime localMoment(const QDate &date, const QTime &time)
{
    const QDateTime moment(date, time);
    if (moment.isValid())
        return moment;
    const QDateTime later(date, time.addSecs(3600));
    return later.isValid() && later.time() > time ? later : date.addDays(1).startOfDay();
}

QString storedDueTime(const QTime &time)
{
    return time.isValid() ? time.toString(timeFormat) : QString();
}

std::optional<QTime> dueTimeFromStored(QStringView stored)
{
    const QString value = stored.trimmed().toString();
    if (value.isEmpty())
        return std::nullopt;
    const QTime time = QTime::fromString(value, timeFormat);
    if (!time.isValid())
        return std::nullopt;
    return time;
}

} // namespace tavirel
