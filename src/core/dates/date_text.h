#pragma once

#include "core/dates/date_locale.h"

#include <QDate>
#include <QFlags>
#include <QString>

namespace tavirel {

// Field order of a typed date.
enum class QuickDateOrder
{
    MonthDayYear = 0,
    DayMonthYear = 1,
    YearMonthDay = 2
};

// The one form dates are written in, whatever the locale: two-digit day and month, four-digit
// year, "/" between them. The files are shared between machines, accounts and programs, and
// a four-digit year reads back whatever the century.
QString storedDateFormat();

// Fields that typed date text must supply; the others default to today's.
enum class QuickDateRequiredField
{
    Year = 0x1,
    Month = 0x2,
    Day = 0x4
};
Q_DECLARE_FLAGS(QuickDateRequiredFields, QuickDateRequiredField)
Q_DECLARE_OPERATORS_FOR_FLAGS(QuickDateRequiredFields)

// The date edit's settings that decide how its text reads and writes.
struct DateTextSettings
{
    QuickDateOrder order = QuickDateOrder::DayMonthYear; // that of storedDateFormat()
    QuickDateRequiredFields requiredFields =
        QuickDateRequiredField::Month | QuickDateRequiredField::Day;
    QString todayString = QStringLiteral("/");
    bool allowBlank = true;
    QString dateFormat; // empty: storedDateFormat()
};

// What a successful validation leaves in the edit: the date (null for a blank text) and
// the text to show.
struct ValidatedDate
{
    QDate date;
    QString text;
};

// Reads free-form typed date text: any separators, a missing or short year, a month
// name. Raises tavirel::Error with the date edit's English message naming the first faulty
// part ("Invalid Day \"45\"", "Invalid Date \"12\"", "Blank Date not Allowed", ...).
ValidatedDate validateDateText(const QString &text, const DateTextSettings &settings,
                               const QDate &today, const DateLocale &locale);

// Writes a date with a Qt-style pattern: d, dd, ddd, dddd, M, MM, MMM, MMMM, yy, yyyy and
// 'quoted text' ('' for a quote); names come from the locale. Other characters are copied.
QString formatDate(const QDate &date, const QString &pattern, const DateLocale &locale);

// The text a date edit shows for a date: empty for a null date, otherwise the date in
// dateFormat, or in storedDateFormat() when dateFormat is empty.
QString writeDateText(const QDate &date, const QString &dateFormat, const DateLocale &locale);

} // namespace tavirel
