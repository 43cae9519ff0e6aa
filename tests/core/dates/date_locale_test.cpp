#include "core/common/error.h"
#include "core/dates/date_locale.h"
#include "core/dates/date_text.h"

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

// The interface's language names the calendar's months; a typed month reads in French first,
// so that whatever reads in French means the same month in every language, then in the
// interface's language, then in the user's own locale.
TEST(DateLocale, TypedMonthsReadInFrenchThenTheInterfacesLanguage)
{
    struct Case
    {
        const char *language; // the interface's; empty for French
        const char *system;   // the user's locale
        const char *typed;
        int month; // 0: refused
    };
    const Case cases[] = {
        {"", "fr_FR", "3 mars", 3},
        {"", "fr_FR", "3 jul", 0},   // French has juin and juil. only
        {"", "de_DE", "3 dez", 12},  // the user's own locale after French
        {"", "de_DE", "3 ma", 3},    // mars, before the German Mai
        {"en", "en_US", "3 jul", 7}, // July: French knows no "JUL"
        {"en", "en_US", "3 ju", 6},  // June in both
        {"en", "en_US", "3 aug 2027", 8},
        {"en", "C", "3 mars", 3}, // French names in every language
        {"de", "de_DE", "3 okt", 10},
        {"de", "de_DE", "3 ma", 3}, // French mars comes first
        {"de", "de_DE", "3 mai", 5},
        {"de", "de_DE", "3 märz", 0}, // the accent ends the name: "M", then "RZ" for the year
        {"es", "es_ES", "3 j", 1},    // janvier, although the Spanish J would be junio
        {"es", "es_ES", "3 enero", 1},
        {"es", "es_ES", "3 agosto", 8},
        {"es", "en_US", "3 dic", 12},
        {"it", "it_IT", "3 g", 1},
        {"it", "it_IT", "3 giugno", 6},
        {"it", "it_IT", "3 lug", 7},
        {"pt_BR", "pt_BR", "3 set", 9},
        {"pt_BR", "pt_BR", "3 out 2027", 10},
        {"pt_BR", "pt_BR", "3 fev", 2},
        {"pt_BR", "pt_BR", "3 março", 0},
        {"ru", "ru_RU", "3 oct", 10}, // Cyrillic names: French alone
    };
    const QDate today(2027, 1, 15);
    for (const Case &c : cases) {
        const DateLocale locale = interfaceDateLocale(QString::fromLatin1(c.language),
                                                      QLocale(QString::fromLatin1(c.system)));
        const QString what = QStringLiteral("%1 on %2: %3")
                                 .arg(QLatin1String(c.language), QLatin1String(c.system),
                                      QString::fromUtf8(c.typed));
        try {
            const ValidatedDate date =
                validateDateText(QString::fromUtf8(c.typed), DateTextSettings(), today, locale);
            EXPECT_EQ(date.date.month(), c.month) << what.toStdString();
            EXPECT_EQ(date.date.day(), 3) << what.toStdString();
        } catch (const Error &) {
            EXPECT_EQ(c.month, 0) << what.toStdString();
        }
    }
}

TEST(DateLocale, TheCalendarNamesMonthsInTheInterfacesLanguage)
{
    struct Case
    {
        const char *language;
        const char *system;
        const char *december;
    };
    const Case cases[] = {
        {"", "fr_FR", "décembre"},      {"", "de_DE", "décembre"},   {"en", "fr_FR", "December"},
        {"de", "en_US", "Dezember"},    {"es", "C", "diciembre"},    {"it", "it_IT", "dicembre"},
        {"pt_BR", "pt_PT", "dezembro"}, {"ru", "ru_RU", "décembre"},
    };
    for (const Case &c : cases) {
        const DateLocale locale = interfaceDateLocale(QString::fromLatin1(c.language),
                                                      QLocale(QString::fromLatin1(c.system)));
        EXPECT_EQ(locale.longMonthNames.value(11), QString::fromUtf8(c.december)) << c.language;
        EXPECT_EQ(locale.shortMonthNames.size(), 12) << c.language;
        EXPECT_EQ(locale.longDayNames.size(), 7) << c.language;
        // Each list of names once, French first.
        ASSERT_FALSE(locale.typedMonthNames.isEmpty());
        EXPECT_EQ(locale.typedMonthNames.first(), frenchDateLocale().shortMonthNames);
        for (qsizetype i = 0; i < locale.typedMonthNames.size(); ++i)
            EXPECT_EQ(locale.typedMonthNames.indexOf(locale.typedMonthNames.at(i)), i);
    }
}

} // namespace
} // namespace tavirel
