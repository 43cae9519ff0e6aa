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

DateLocale namesOf(const QLocale &locale)
{
    DateLocale names;
    names.shortMonthNames = monthNames(locale, QLocale::ShortFormat);
    names.longMonthNames = monthNames(locale, QLocale::LongFormat);
    names.shortDayNames = dayNames(locale, QLocale::ShortFormat);
    names.longDayNames = dayNames(locale, QLocale::LongFormat);
    return names;
}

// The names reach the calendar's header and the notes files' code page: a locale whose names
// that code page cannot hold is not used at all, so that names stay in one language.
bool fitsWindows1252(const DateLocale &names)
{
    return fitsWindows1252(names.shortMonthNames) && fitsWindows1252(names.longMonthNames) &&
           fitsWindows1252(names.shortDayNames) && fitsWindows1252(names.longDayNames);
}

} // namespace

DateLocale frenchDateLocale()
{
    // Every date field starts with these names: made once.
    static const DateLocale french = namesOf(QLocale(QLocale::French, QLocale::France));
    return french;
}

DateLocale dateLocaleFor(const QLocale &userLocale)
{
    // Only a locale whose own short dates are laid out as the program's gives its names; the
    // others (month or year first, names in the short date, the C locale, which is no user's
    // choice) keep the French names of the French interface.
    if (userLocale.language() == QLocale::C ||
        !isNumericDayFirst(userLocale.dateFormat(QLocale::ShortFormat)))
        return frenchDateLocale();

    const DateLocale locale = namesOf(userLocale);
    return fitsWindows1252(locale) ? locale : frenchDateLocale();
}

DateLocale interfaceDateLocale(const QString &language, const QLocale &userLocale)
{
    const DateLocale french = frenchDateLocale();
    DateLocale locale = french;
    if (!language.isEmpty()) {
        const DateLocale names = namesOf(QLocale(language));
        if (fitsWindows1252(names))
            locale = names;
    }
    locale.typedMonthNames = {french.shortMonthNames};
    for (const QStringList &names :
         {locale.shortMonthNames, dateLocaleFor(userLocale).shortMonthNames}) {
        if (!locale.typedMonthNames.contains(names))
            locale.typedMonthNames << names;
    }
    return locale;
}

DateLocale programDateLocale(const QString &language)
{
    return interfaceDateLocale(language, QLocale::system());
}

} // namespace tavirel
