#include "core/dates/date_locale.h"

#include "core/text/cp1252.h"

#include <QLocale>

namespace tavirel {

namespace {

QStringList monthNames(const QLocale &locale, QLocale::FormatType format)
{
    QStringList names;
    for (int month = 1; month <= 12; ++month)
        names << locale.standaloneMonthName(month, format);
    return names;
}

QStringList dayNames(const QLocale &locale, QLocale::FormatType format)
{
    QStringList names;
    for (int day = 1; day <= 7; ++day)
        names << locale.dayName(day, format);
    return names;
}

// Whether a Qt date pattern writes day, month and year as numbers in that order, with a
// punctuation mark that the Windows-1252 files can hold between them.
bool isNumericDayFirst(const QString &pattern)
{
    const qsizetype day = pattern.indexOf(QLatin1Char('d'));
    const qsizetype month = pattern.indexOf(QLatin1Char('M'));
    const qsizetype year = pattern.indexOf(QLatin1Char('y'));
    if (day < 0 || month < 0 || year < 0 || !(day < month && month < year) ||
        pattern.contains(QLatin1String("MMM")))
        return false;
    for (const QChar c : pattern) {
        if (c != QLatin1Char('d') && c != QLatin1Char('M') && c != QLatin1Char('y'))
            return c.isPunct() && isCp1252Storable(c);
    }
    return true;
}

bool fitsWindows1252(const QStringList &texts)
{
    for (const QString &text : texts) {
        if (!isCp1252Storable(QStringView(text)))
            return false;
    }
    return true;
}

} // namespace

DateLocale frenchDateLocale()
{
    const QLocale french(QLocale::French, QLocale::France);
    DateLocale locale;
    locale.shortMonthNames = monthNames(french, QLocale::ShortFormat);
    locale.longMonthNames = monthNames(french, QLocale::LongFormat);
    locale.shortDayNames = dayNames(french, QLocale::ShortFormat);
    locale.longDayNames = dayNames(french, QLocale::LongFormat);
    return locale;
}

DateLocale dateLocaleFor(const QLocale &userLocale)
{
    // Only a locale whose own short dates are laid out as the program's gives its names; the
    // others (month or year first, names in the short date, the C locale, which is no user's
    // choice) keep the French names of the French interface.
    if (userLocale.language() == QLocale::C ||
        !isNumericDayFirst(userLocale.dateFormat(QLocale::ShortFormat)))
        return frenchDateLocale();

    DateLocale locale;
    locale.shortMonthNames = monthNames(userLocale, QLocale::ShortFormat);
    locale.longMonthNames = monthNames(userLocale, QLocale::LongFormat);
    locale.shortDayNames = dayNames(userLocale, QLocale::ShortFormat);
    locale.longDayNames = dayNames(userLocale, QLocale::LongFormat);
    // The names reach the calendar's header and the notes files' code page: a locale
    // whose names that code page cannot hold is not used at all, so names stay in one language.
    if (!fitsWindows1252(locale.shortMonthNames) || !fitsWindows1252(locale.longMonthNames) ||
        !fitsWindows1252(locale.shortDayNames) || !fitsWindows1252(locale.longDayNames))
        return frenchDateLocale();
    return locale;
}

DateLocale programDateLocale()
{
    return dateLocaleFor(QLocale::system());
}

} // namespace tavirel
