/*
 * Checks readDecimal on tables of texts, each read under a DecimalForm that says whether leading
 * spaces and a plus sign are allowed. The first test reads each text in the strictest and the most
 * lenient form, so a row shows at once what the allowances change. The second turns on one
 * allowance at a time, to catch a reader that ties them together.
 */
#include "core/text/decimal.h"

#include <QString>

#include <gtest/gtest.h>

namespace tavirel {
namespace {

// With both allowances off a minus sign is still read, as "-12" shows.
constexpr DecimalForm kPlain{.leadingSpaces = false, .plusSign = false};
constexpr DecimalForm kSpacesAndPlus{.leadingSpaces = true, .plusSign = true};

TEST(ReadDecimal, ReadsThirtyTwoBitIntegersInBothForms)
{
    struct Case
    {
        const char *text;
        std::optional<qint32> plain;
        std::optional<qint32> spacesAndPlus;
    };
    // The lowest value is written as -2147483647 - 1 because C++ negates a literal after reading
    // it, and 2147483648 does not fit an int. An empty optional means the text was refused, which
    // keeps "-0", read as 0, apart from "-", which is no number.
    const Case cases[] = {
        {"0", 0, 0},
        {"7", 7, 7},
        {"-12", -12, -12},
        {"-0", 0, 0},
        {"007", 7, 7},
        // The range is checked on the value, not on the number of digits.
        {"2147483647", 2147483647, 2147483647},
        {"-2147483648", -2147483647 - 1, -2147483647 - 1},
        {"000000000002147483647", 2147483647, 2147483647},
        {"2147483648", std::nullopt, std::nullopt},
        {"-2147483649", std::nullopt, std::nullopt},
        {"99999999999999999999999", std::nullopt, std::nullopt},
        // What the forms tell apart.
        {"+7", std::nullopt, 7},
        {"  15", std::nullopt, 15},
        {" -4", std::nullopt, -4},
        {"  +4", std::nullopt, 4},
        // Text no form reads.
        {"", std::nullopt, std::nullopt},
        {"-", std::nullopt, std::nullopt},
        {"+", std::nullopt, std::nullopt},
        {"   ", std::nullopt, std::nullopt},
        {"  -", std::nullopt, std::nullopt},
        {"\t15", std::nullopt, std::nullopt}, // a tab is no space
        {"15 ", std::nullopt, std::nullopt},
        {"1 5", std::nullopt, std::nullopt},
        {"- 4", std::nullopt, std::nullopt},
        {"--1", std::nullopt, std::nullopt},
        {"+-1", std::nullopt, std::nullopt},
        {"1.5", std::nullopt, std::nullopt},
        {"1e3", std::nullopt, std::nullopt},
        {"12a", std::nullopt, std::nullopt},
        {"0x1F", std::nullopt, std::nullopt},
        {"$1F", std::nullopt, std::nullopt},
        {"\xd9\xa3", std::nullopt, std::nullopt},     // Arabic-Indic three: ASCII digits only
        {"\xef\xbc\x91", std::nullopt, std::nullopt}, // fullwidth one
    };
    for (const Case &c : cases) {
        // Decoding as UTF-8 turns the escaped bytes into single characters: "\xd9\xa3" arrives as
        // U+0663, a digit in Unicode but not in ASCII.
        const QString text = QString::fromUtf8(c.text);
        // Whole optionals are compared, so a refusal where a number is expected fails the row
        // without reading an empty value.
        EXPECT_EQ(readDecimal(text, kPlain), c.plain) << '"' << c.text << '"';
        EXPECT_EQ(readDecimal(text, kSpacesAndPlus), c.spacesAndPlus) << '"' << c.text << '"';
    }
}

TEST(ReadDecimal, EachAllowanceStandsAlone)
{
    constexpr DecimalForm spacesOnly{.leadingSpaces = true, .plusSign = false};
    constexpr DecimalForm plusOnly{.leadingSpaces = false, .plusSign = true};
    struct Case
    {
        const char *text;
        DecimalForm form;
        std::optional<qint32> value;
    };
    // " +5" needs both allowances, so each form alone refuses it: one for the plus, the other for
    // the space. " -5" needs only the spaces.
    const Case cases[] = {
        {" 5", spacesOnly, 5},
        {" -5", spacesOnly, -5},
        {"+5", spacesOnly, std::nullopt},
        {" +5", spacesOnly, std::nullopt},
        {"+5", plusOnly, 5},
        {" +5", plusOnly, std::nullopt},
        {" 5", plusOnly, std::nullopt},
    };
    for (const Case &c : cases)
        EXPECT_EQ(readDecimal(QString::fromUtf8(c.text), c.form), c.value)
            << '"' << c.text << "\" spaces " << c.form.leadingSpaces << " plus " << c.form.plusSign;
}

} // namespace
} // namespace tavirel
