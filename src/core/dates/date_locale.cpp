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

// The order of day, month and year in a Qt date pattern, and the first character that
// separates two of them.
bool readPattern(const QString &pattern, QuickDateOrder &order, QChar &separator)
{
    const qsizetype day = pattern.indexOf(QLatin1Char('d'));
    const qsizetype month = pattern.indexOf(QLatin1Char('M'));
    const qsizetype year = pattern.indexOf(QLatin1Char('y'));
    if (day < 0 || month < 0 || year < 0)
        return false;
    if (day < month && month < year)
        order = QuickDateOrder::DayMonthYear;
    else if (month < day && day < year)
        order = QuickDateOrder::MonthDayYear;
    else if (year < month && month < day)
        order = QuickDateOrder::YearMonthDay;
    else
        return false;
    separator = QLatin1Char('/');
    for (const QChar c : pattern) {
        if (c != QLatin1Char('d') && c != QLatin1Char('M') && c != QLatin1Char('y')) {
            separator = c;
            break;
        }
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
    locale.shortDateFormat = QStringLiteral("dd/MM/yyyy");
    locale.order = QuickDateOrder::DayMonthYear;
    locale.separator = QLatin1Char('/');
    locale.shortMonthNames = monthNames(french, QLocale::ShortFormat);
    locale.longMonthNames = monthNames(french, QLocale::LongFormat);
    locale.shortDayNames = dayNames(french, QLocale::ShortFormat);
    locale.longDayNames = dayNames(french, QLocale::LongFormat);
    return locale;
}

DateLocale dateLocaleFor(const QLocale &userLocale)
{
    // The C locale (no language set) is no user's choice; a short format that writes month
    // names, or separates with a blank or a letter, does not make a numeric short date.
    const QString pattern = userLocale.dateFormat(QLocale::ShortFormat);
    QuickDateOrder order;
    QChar separator;
    if (userLocale.language() == QLocale::C || pattern.contains(QLatin1String("MMM")) ||
        !readPattern(pattern, order, separator) || order != QuickDateOrder::DayMonthYear ||
        !separator.isPunct() || !isCp1252Storable(separator))
        return frenchDateLocale();

    DateLocale locale;
    locale.shortDateFormat = QStringLiteral("dd") + separator + QStringLiteral("MM") + separator +
                             QStringLiteral("yyyy");
    locale.order = order;
    locale.separator = separator;
    locale.shortMonthNames = monthNames(userLocale, QLocale::ShortFormat);
    locale.longMonthNames = monthNames(userLocale, QLocale::LongFormat);
    locale.shortDayNames = dayNames(userLocale, QLocale::ShortFormat);
    locale.longDayNames = dayNames(userLocale, QLocale::LongFormat);
    // The names reach the calendar's header and the notes files' code page: a locale
    // whose names that code page cannot hold is not used at all, so dates stay in one style.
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
