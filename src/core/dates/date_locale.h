#pragma once

#include <QChar>
#include <QString>
#include <QStringList>

class QLocale;

namespace tavirel {

// Field order of a typed date.
enum class QuickDateOrder
{
    MonthDayYear = 0,
    DayMonthYear = 1,
    YearMonthDay = 2
};

// What the date code needs of the user's locale. Passed around as a value, never read
// from globals inside the date code, so tests can give their own.
struct DateLocale
{
    QString shortDateFormat;                             // Qt date pattern, e.g. "dd/MM/yyyy"
    QuickDateOrder order = QuickDateOrder::DayMonthYear; // field order of shortDateFormat
    QChar separator = QLatin1Char('/');
    QStringList shortMonthNames; // twelve, January first
    QStringList longMonthNames;  // twelve, January first
    QStringList shortDayNames;   // seven, Monday first (only for "ddd" in a pattern)
    QStringList longDayNames;    // seven, Monday first (only for "dddd" in a pattern)
};

// dd/MM/yyyy with "/" and the French month names.
DateLocale frenchDateLocale();

// The locale's dates when its short date format puts the day first and everything it
// writes fits the Windows-1252 files; French otherwise. Days and months are always written
// with two digits and years with four, so a written date reads back whatever the century.
DateLocale dateLocaleFor(const QLocale &userLocale);

// dateLocaleFor(QLocale::system()).
DateLocale programDateLocale();

} // namespace tavirel
