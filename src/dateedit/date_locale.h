#pragma once

#include <QChar>
#include <QString>
#include <QStringList>

namespace tavirel {

// Field order of a typed date.
enum class TQuickDateOrder { fdo_MDY = 0, fdo_DMY = 1, fdo_YMD = 2 };

// What the date code needs of the user's locale. Passed around as a value, never read
// from globals inside the date code, so tests can give their own.
struct DateLocale
{
    QString shortDateFormat;       // Qt date pattern, e.g. "dd/MM/yyyy"
    TQuickDateOrder order = TQuickDateOrder::fdo_DMY; // field order of shortDateFormat
    QChar separator = QLatin1Char('/');
    QStringList shortMonthNames;   // twelve, January first
    QStringList longMonthNames;    // twelve, January first
};

// dd/MM/yyyy with "/" and the French month names.
DateLocale frenchDateLocale();

// The user's locale when its short date format puts the day first, French otherwise.
DateLocale programDateLocale();

} // namespace tavirel
