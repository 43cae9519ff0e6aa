#pragma once

#include <QString>
#include <QStringList>

class QLocale;

namespace tavirel {

// What the date code takes from the user's locale: the names of months and days. Dates are
// written in one form whatever the locale (see storedDateFormat), so only typed month names
// and the calendar's header follow it. Passed around as a value, never read from globals
// inside the date code, so tests can give their own.
struct DateLocale
{
    QStringList shortMonthNames; // twelve, January first: typed month names, "MMM"
    QStringList longMonthNames;  // twelve, January first: "MMMM", the calendar's header
    QStringList shortDayNames;   // seven, Monday first (only for "ddd" in a pattern)
    QStringList longDayNames;    // seven, Monday first (only for "dddd" in a pattern)
};

// The French names.
DateLocale frenchDateLocale();

// The locale's names when its own short dates are numbers written day first, as the
// program's are, and the names fit the Windows-1252 files; the French names otherwise.
DateLocale dateLocaleFor(const QLocale &userLocale);

// dateLocaleFor(QLocale::system()).
DateLocale programDateLocale();

} // namespace tavirel
