#include "core/dates/date_locale.h"

#include <QLocale>
#include <gtest/gtest.h>

namespace tavirel {
namespace {

TEST(DateLocale, FrenchIsDayFirstWithSlashes)
{
    const DateLocale french = frenchDateLocale();
    EXPECT_EQ(french.shortDateFormat, QStringLiteral("dd/MM/yyyy"));
    EXPECT_EQ(french.order, QuickDateOrder::DayMonthYear);
    EXPECT_EQ(french.separator, QLatin1Char('/'));
    ASSERT_EQ(french.shortMonthNames.size(), 12);
    ASSERT_EQ(french.longMonthNames.size(), 12);
    EXPECT_EQ(french.shortMonthNames.first(), QStringLiteral("janv."));
    EXPECT_EQ(french.longMonthNames.at(11), QStringLiteral("décembre"));
    EXPECT_EQ(french.longDayNames.first(), QStringLiteral("lundi"));
}

// The user's locale is taken when it writes dates day first and its names fit the
// Windows-1252 files; four-digit years always, so dates read back in any century.
TEST(DateLocale, TakesDayFirstLocalesAndFallsBackToFrench)
{
    struct Case
    {
        const char *locale;
        const char *format;
        char separator;
        const char *january; // long name
    };
    const Case cases[] = {
        {"fr_FR", "dd/MM/yyyy", '/', "janvier"},
        {"en_GB", "dd/MM/yyyy", '/', "January"},
        {"de_DE", "dd.MM.yyyy", '.', "Januar"}, // "dd.MM.yy" widened
        {"es_ES", "dd/MM/yyyy", '/', "enero"},  // "d/M/yy" widened
        {"nl_NL", "dd-MM-yyyy", '-', "januari"},
        {"en_US", "dd/MM/yyyy", '/', "janvier"}, // month first
        {"ja_JP", "dd/MM/yyyy", '/', "janvier"}, // year first
        {"fr_CA", "dd/MM/yyyy", '/', "janvier"}, // year first
        {"ru_RU", "dd/MM/yyyy", '/', "janvier"}, // day first, but Cyrillic names
        {"ar_EG", "dd/MM/yyyy", '/', "janvier"}, // separators carry direction marks
    };
    for (const Case &c : cases) {
        const QLocale userLocale =
            c.locale[0] == 'C' ? QLocale::c() : QLocale(QString::fromLatin1(c.locale));
        const DateLocale locale = dateLocaleFor(userLocale);
        EXPECT_EQ(locale.shortDateFormat, QString::fromLatin1(c.format)) << c.locale;
        EXPECT_EQ(locale.order, QuickDateOrder::DayMonthYear) << c.locale;
        EXPECT_EQ(locale.separator, QLatin1Char(c.separator)) << c.locale;
        EXPECT_EQ(locale.longMonthNames.value(0), QString::fromUtf8(c.january)) << c.locale;
        EXPECT_EQ(locale.shortMonthNames.size(), 12) << c.locale;
    }
}

TEST(DateLocale, ProgramLocaleIsAlwaysDayFirst)
{
    const DateLocale locale = programDateLocale();
    EXPECT_EQ(locale.order, QuickDateOrder::DayMonthYear);
    EXPECT_TRUE(locale.shortDateFormat.contains(QStringLiteral("yyyy")));
}

} // namespace
} // namespace tavirel
