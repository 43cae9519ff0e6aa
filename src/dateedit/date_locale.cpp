/*
 * Builds the DateLocale values the date code works from, one fixed French set and one read from
 * the system. programDateLocale hands the system's short pattern to readPattern for its field
 * order and separator, and keeps the system's settings only when the day comes first. Otherwise
 * the whole value comes from frenchDateLocale, month names included, so the two sources never mix.
 * Nothing is kept between calls.
 */
#include "dateedit/date_locale.h"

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

// The order of day, month and year in a Qt date pattern, and the first character that
// separates two of them.
bool readPattern(const QString &pattern, TQuickDateOrder &order, QChar &separator)
{
    // The first letter of each field is enough, so d and dd count alike: dd/MM/yyyy gives 0, 3 and
    // 6, hence fdo_DMY.
    const qsizetype day = pattern.indexOf(QLatin1Char('d'));
    const qsizetype month = pattern.indexOf(QLatin1Char('M'));
    const qsizetype year = pattern.indexOf(QLatin1Char('y'));
    if (day < 0 || month < 0 || year < 0)
        return false;
    if (day < month && month < year)
        order = TQuickDateOrder::fdo_DMY;
    else if (month < day && day < year)
        order = TQuickDateOrder::fdo_MDY;
    else if (year < month && month < day)
        order = TQuickDateOrder::fdo_YMD;
    else
        return false;
    // Stays "/" when the pattern is made of d, M and y alone.
    separator = QLatin1Char('/');
    for (const QChar c : pattern) {
        if (c != QLatin1Char('d') && c != QLatin1Char('M') && c != QLatin1Char('y')) {
            separator = c;
            break;
        }
    }
    return true;
}

} // namespace

DateLocale frenchDateLocale()
{
    const QLocale french(QLocale::French, QLocale::France);
    DateLocale locale;
    locale.shortDateFormat = QStringLiteral("dd/MM/yyyy");
    locale.order = TQuickDateOrder::fdo_DMY;
    locale.separator = QLatin1Char('/');
    locale.shortMonthNames = monthNames(french, QLocale::ShortFormat);
    locale.longMonthNames = monthNames(french, QLocale::LongFormat);
    return locale;
}

DateLocale programDateLocale()
{
    const QLocale system = QLocale::system();
    QString pattern = system.dateFormat(QLocale::ShortFormat);
    TQuickDateOrder order;
    QChar separator;
    // A failed readPattern leaves order unset, so its result has to be tested first.
    if (!readPattern(pattern, order, separator) || order != TQuickDateOrder::fdo_DMY)
        return frenchDateLocale();
    // Always write four-digit years and two-digit days and months, so a written date reads
    // back whatever the century.
    pattern = QStringLiteral("dd") + separator + QStringLiteral("MM") + separator + QStringLiteral("yyyy");
    DateLocale locale;
    locale.shortDateFormat = pattern;
    locale.order = order;
    locale.separator = separator;
    locale.shortMonthNames = monthNames(system, QLocale::ShortFormat);
    locale.longMonthNames = monthNames(system, QLocale::LongFormat);
    return locale;
}

} // namespace tavirel
