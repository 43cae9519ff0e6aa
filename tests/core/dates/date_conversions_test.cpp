/*
 * Checks the strict reading of dates and integers from text, and the writing that must read back.
 * A date is read by the locale's order and separator, with a fixed today filling in a missing
 * year; a bad one throws an Error that quotes the text as typed. The round trip joins three
 * functions: what writeDateText produces must be accepted by both dateFromText and
 * validateDateText, with the same date.
 */
#include "core/dates/date_conversions.h"

#include "core/common/error.h"
#include "core/dates/date_text.h"
#include "core/dates/test_locales.h"

#include <gtest/gtest.h>

namespace tavirel {
namespace {

// Fixed, so that the year given to "25/12" is the same on any day the tests run.
const QDate kToday(2004, 6, 15);

// "2004-12-25", or the error message.
std::string readDate(const QString &text, const DateLocale &locale)
{
    try {
        return dateFromText(text, locale, kToday).toString(Qt::ISODate).toStdString();
    } catch (const Error &error) {
        return error.message().toStdString();
    }
}

TEST(dateFromText, ReadsShortDatesInTheLocalesOrder)
{
    const DateLocale french = test::frenchTestLocale();
    struct Case
    {
        const char *text;
        std::string expected;
    };
    // A year of one or two digits gets 2000 added, 99 becoming 2099, while three or four digits
    // are taken as written: 150 is year 150 and 0050 is year 50. Spaces around the numbers are
    // accepted, but a trailing separator, a time or a month name makes the whole text fail.
    const Case cases[] = {
        {"25/12/2004", "2004-12-25"},
        {"5/1/2004", "2004-01-05"},
        {" 25 / 12 / 2004 ", "2004-12-25"},
        {"25/12", "2004-12-25"},
        {"25/12/04", "2004-12-25"},
        {"25/12/4", "2004-12-25"},
        {"25/12/99", "2099-12-25"},
        {"25/12/150", "0150-12-25"},
        {"25/12/0050", "0050-12-25"},
        {"29/02/2004", "2004-02-29"},
        {"31/12/9999", "9999-12-31"},
        {"01/01/0001", "0001-01-01"},
        {"", "'' n'est pas une date correcte"},
        {"  ", "'  ' n'est pas une date correcte"},
        {"25", "'25' n'est pas une date correcte"},
        {"25-12-2004", "'25-12-2004' n'est pas une date correcte"},
        {"25/12/2004/", "'25/12/2004/' n'est pas une date correcte"},
        {"25/12/2004 10:30", "'25/12/2004 10:30' n'est pas une date correcte"},
        {"25/déc./2004", "'25/déc./2004' n'est pas une date correcte"},
        {"29/02/2003", "'29/02/2003' n'est pas une date correcte"},
        {"0/12/2004", "'0/12/2004' n'est pas une date correcte"},
        {"25/13/2004", "'25/13/2004' n'est pas une date correcte"},
        {"25/12/10000", "'25/12/10000' n'est pas une date correcte"},
        {"25/12/0000", "'25/12/0000' n'est pas une date correcte"},
        {"1/1/12345678901", "'1/1/12345678901' n'est pas une date correcte"},
    };
    for (const Case &c : cases)
        EXPECT_EQ(readDate(QString::fromUtf8(c.text), french), c.expected) << c.text;
}

TEST(dateFromText, OtherOrdersAndSeparators)
{
    const DateLocale english = test::englishMonthFirstLocale();
    EXPECT_EQ(readDate(QStringLiteral("12/25/2004"), english), "2004-12-25");
    EXPECT_EQ(readDate(QStringLiteral("12/25"), english), "2004-12-25");
    // No other order is tried: there is no month 25, so the text is refused.
    EXPECT_EQ(readDate(QStringLiteral("25/12/2004"), english),
              "'25/12/2004' n'est pas une date correcte");

    DateLocale yearFirst = test::frenchTestLocale();
    yearFirst.shortDateFormat = QStringLiteral("yyyy-MM-dd");
    yearFirst.order = QuickDateOrder::YearMonthDay;
    yearFirst.separator = QLatin1Char('-');
    EXPECT_EQ(readDate(QStringLiteral("2004-12-25"), yearFirst), "2004-12-25");
    // Two numbers are month and day in the locale's order, and the year comes from today.
    EXPECT_EQ(readDate(QStringLiteral("12-25"), yearFirst), "2004-12-25");

    DateLocale dotted = test::frenchTestLocale();
    dotted.shortDateFormat = QStringLiteral("dd.MM.yyyy");
    dotted.separator = QLatin1Char('.');
    EXPECT_EQ(readDate(QStringLiteral("25.12.2004"), dotted), "2004-12-25");
    EXPECT_EQ(readDate(QStringLiteral("25/12/2004"), dotted),
              "'25/12/2004' n'est pas une date correcte");
}

// Whatever a date edit writes (after a validation or a calendar pick: any day of years 1 to
// 9999) reads back to the same date, and validates again to the same date and text.
TEST(dateFromText, ReadsBackEveryDateAnEditWrites)
{
    const DateLocale french = test::frenchTestLocale();
    const DateTextSettings program;
    QList<QDate> dates;
    // Every day of 121 years, then a few dates of each year from 1 to 9999, so that years written
    // with leading zeros are covered too.
    for (QDate d(1990, 1, 1); d <= QDate(2110, 12, 31); d = d.addDays(1))
        dates << d;
    for (int year = 1; year <= 9999; ++year) {
        dates << QDate(year, 1, 1) << QDate(year, 2, 28) << QDate(year, 12, 31);
        if (QDate::isLeapYear(year))
            dates << QDate(year, 2, 29);
    }
    int failures = 0;
    for (const QDate &date : dates) {
        // The empty format selects the locale's short format, dd/MM/yyyy here.
        const QString written = writeDateText(date, QString(), french);
        QDate readBack;
        QString revalidated;
        try {
            readBack = dateFromText(written, french, kToday);
            const ValidatedDate again = validateDateText(written, program, kToday, french);
            revalidated = again.text;
            // Clearing the date makes the comparison after the try fail, so both readers share one
            // report.
            if (again.date != date)
                readBack = QDate();
        } catch (const Error &) {
        }
        // A throw needs no handling of its own: it leaves the date null or the revalidated text
        // empty, and either differs here.
        if (readBack != date || revalidated != written) {
            ADD_FAILURE() << written.toStdString();
            // The run stops at the eleventh failure, as a single fault could otherwise fill the
            // log with thousands of lines.
            if (++failures > 10)
                break;
        }
    }
    // Today, as the due-date code writes and reads it.
    EXPECT_EQ(dateFromText(textFromDate(kToday, french), french, kToday), kToday);
}

TEST(textFromDate, WritesTheLocalesShortFormat)
{
    EXPECT_EQ(textFromDate(QDate(2004, 6, 5), test::frenchTestLocale()),
              QStringLiteral("05/06/2004"));
    EXPECT_EQ(textFromDate(QDate(2004, 6, 5), test::englishMonthFirstLocale()),
              QStringLiteral("06/05/2004"));
}

TEST(integerFromText, ReadsDecimal32BitIntegers)
{
    struct Case
    {
        const char *text;
        std::optional<int> value;
    };
    // The limits of a 32-bit int are accepted and one step beyond is refused, not wrapped. Leading
    // spaces are allowed, trailing ones are not. The lowest value is written as -2147483647 - 1
    // because 2147483648 alone does not fit in an int.
    const Case cases[] = {
        {"2", 2},
        {"30", 30},
        {"-4", -4},
        {"+7", 7},
        {"  15", 15},
        {"007", 7},
        {"2147483647", 2147483647},
        {"-2147483648", -2147483647 - 1},
        {"2147483648", std::nullopt},
        {"-2147483649", std::nullopt},
        {"", std::nullopt},
        {"-", std::nullopt},
        {"15 ", std::nullopt},
        {"1.5", std::nullopt},
        {"abc", std::nullopt},
        {"1e3", std::nullopt},
        {"٣", std::nullopt}, // only ASCII digits
    };
    for (const Case &c : cases) {
        const QString text = QString::fromUtf8(c.text);
        EXPECT_EQ(tryIntegerFromText(text), c.value) << c.text;
        if (c.value) {
            EXPECT_EQ(integerFromText(text), *c.value) << c.text;
        } else {
            try {
                integerFromText(text);
                // Reached only when no Error was thrown.
                ADD_FAILURE() << "accepted " << c.text;
            } catch (const Error &error) {
                EXPECT_EQ(error.message(),
                          QStringLiteral("'%1' n'est pas une valeur entière correcte").arg(text));
            }
        }
    }
}

} // namespace
} // namespace tavirel
