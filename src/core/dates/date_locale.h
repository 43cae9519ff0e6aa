#pragma once

#include <QString>
#include <QStringList>

class QLocale;

namespace tavirel {

// What the date code takes from a language: the names of months and days. Dates are written
// in one form whatever the language (see storedDateFormat), so only typed month names and the
// calendar's header follow it. Passed around as a value, never read from globals inside the
// date code, so tests can give their own.
struct DateLocale
{
    QStringList shortMonthNames; // twelve, January first: "MMM"
    QStringList longMonthNames;  // twelve, January first: "MMMM", the calendar's header
    QStringList shortDayNames;   // seven, Monday first (only for "ddd" in a pattern)
    QStringList longDayNames;    // seven, Monday first (only for "dddd" in a pattern)
    // The short month names a typed month is read with, each list twelve, January first, tried
    // in turn: the first list holding a name that starts with the typed letters gives the
    // month. Empty: shortMonthNames alone.
    QList<QStringList> typedMonthNames;
};

// The French names.
DateLocale frenchDateLocale();

// The locale's names when its own short dates are numbers written day first, as the
// program's are, and the names fit the Windows-1252 files; the French names otherwise.
DateLocale dateLocaleFor(const QLocale &userLocale);

// The names for an interface in `language` ("de", "pt_BR"; empty for French, the language the
// texts are written in): the calendar shows that language's names (French ones when they do
// not fit the Windows-1252 files), and a typed month is read in French first, so that what
// reads in French reads the same in every language, then in that language, then in the
// user's own locale as dateLocaleFor takes it.
DateLocale interfaceDateLocale(const QString &language, const QLocale &userLocale);

// interfaceDateLocale(language, QLocale::system()).
DateLocale programDateLocale(const QString &language);

} // namespace tavirel
