#include "core/dates/date_locale.h"

#include <QLocale>
#include <gtest/gtest.h>

namespace tavirel {
namespace {

TEST(DateLocale, FrenchNames)
{
    const DateLocale french = frenchDateLocale();
    ASSERT_EQ(french.shortMonthNames.size(), 12);
    ASSERT_EQ(french.longMonthNames.size(), 12);
    EXPECT_EQ(french.shortMonthNames.first(), QStringLiteral("janv."));
    EXPECT_EQ(french.longMonthNames.at(11), QStringLiteral("décembre"));
    EXPECT_EQ(french.longDayNames.first(), QStringLiteral("lundi"));
}

// The user's locale gives its names when its own short dates are numbers written day first,
// as the program's are, and the names fit the Windows-1252 files; the French names otherwise.
TEST(DateLocale, TakesDayFirstLocalesAndFallsBackToFrench)
{
    struct Case
    {
        const char *locale;
        const char *january; // long name
        const char *may;     // short name
    };
    const Case cases[] = {
        {"fr_FR", "janvier", "mai"}, {"en_GB", "January", "May"},
        {"de_DE", "Januar", "Mai"},  {"es_ES", "enero", "may"},
        {"nl_NL", "januari", "mei"}, {"en_US", "janvier", "mai"}, // month first
        {"C", "janvier", "mai"},                                  // no language
        {"ja_JP", "janvier", "mai"},                              // year first
        {"fr_CA", "janvier", "mai"},                              // year first
        {"ru_RU", "janvier", "mai"},                              // day first, but Cyrillic names
        {"ar_EG", "janvier", "mai"}, // separators carry direction marks
    };
    for (const Case &c : cases) {
        const DateLocale locale = dateLocaleFor(QLocale(QString::fromLatin1(c.locale)));
        EXPECT_EQ(locale.longMonthNames.value(0), QString::fromUtf8(c.january)) << c.locale;
        EXPECT_EQ(locale.shortMonthNames.value(4), QString::fromUtf8(c.may)) << c.locale;
        EXPECT_EQ(locale.shortMonthNames.size(), 12) << c.locale;
        EXPECT_EQ(locale.longDayNames.size(), 7) << c.locale;
    }
}

TEST(DateLocale, ProgramLocaleHasEveryName)
{
    const DateLocale locale = programDateLocale();
    EXPECT_EQ(locale.shortMonthNames.size(), 12);
    EXPECT_EQ(locale.longMonthNames.size(), 12);
    EXPECT_EQ(locale.shortDayNames.size(), 7);
    EXPECT_EQ(locale.longDayNames.size(), 7);
}

} // namespace
} // namespace tavirel
