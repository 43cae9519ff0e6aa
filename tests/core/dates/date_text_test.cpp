/*
 * Runs typed date texts through validateDateText, and dates through formatDate and writeDateText,
 * against tables of expected results. For the typed texts, outcome() folds either result, a
 * validated date or a thrown Error, into one string; accepted() builds the success string in the
 * same shape, so a table needs a single expected column. A fixed today and the hand-written
 * locales of test_locales.h keep the results independent of the clock and the machine.
 */
#include "core/dates/date_text.h"

#include "core/common/error.h"
#include "core/dates/test_locales.h"

#include <gtest/gtest.h>

#include <optional>

namespace tavirel {
namespace {

// Fields left out of a typed text are filled from this date, so the tables depend on it: "25/12"
// becomes 2004 and, where no month is required, "25" becomes 25 June. Changing it changes those
// expected results.
const QDate kToday(2004, 6, 15);

// What a validation gave: "date 2004-12-25, text 25/12/2004", or the error message.
std::string outcome(const QString &typed, const DateTextSettings &settings,
                    const DateLocale &locale = test::frenchTestLocale())
{
    try {
        const ValidatedDate result = validateDateText(typed, settings, kToday, locale);
        // A blank text that is allowed gives a null date, printed as "none"; the expected string
        // for it ends with the space before the empty text.
        return QStringLiteral("date %1, text %2")
            .arg(result.date.isNull() ? QStringLiteral("none") : result.date.toString(Qt::ISODate),
                 result.text)
            .toStdString();
    } catch (const Error &error) {
        // This is the raw message, without the full stop errorBoxText would add, so "Blank Date
        // not Allowed" is expected without one.
        return error.message().toStdString();
    }
}

std::string accepted(const char *isoDate, const char *text)
{
    // The pattern must stay identical to the one in outcome(), since the two strings are compared
    // whole. The text is decoded as UTF-8 because a long format writes accents, as in "25 décembre
    // 2004".
    return QStringLiteral("date %1, text %2")
        .arg(QString::fromLatin1(isoDate), QString::fromUtf8(text))
        .toStdString();
}

struct Case
{
    // UTF-8, decoded before validation, so accented input such as "août" arrives as typed.
    const char *typed;
    std::string expected;
};

// The program's own settings: day first, day and month required, "/" for today, blank
// allowed, the locale's short date format; today is 15 June 2004.
TEST(DateTextValidation, TypedTextWithTheProgramsSettings)
{
    const std::string christmas = accepted("2004-12-25", "25/12/2004");
    // The messages tell how far reading got. A day or month out of range quotes that part alone
    // ("45"), with a name cut to three letters ("XYZ"), while a missing field or an impossible day
    // such as 30 February quotes the whole text. Years go by the digits written, not by value: "4"
    // gives 2004 and "99" gives 2099, but "004" gives year 4 and "150" year 150. The today text
    // and the blank text must match exactly, so " /" and "   " are refused. Whatever follows the
    // year is ignored.
    const Case cases[] = {
        {"25/12/2004", christmas},
        {"25 12 2004", christmas},
        {"25-12-2004", christmas},
        {"25.12.2004", christmas},
        {"  25/12/04  ", christmas},
        {"25/12", christmas},
        {"25/12/4", christmas},
        {"25/12/0", accepted("2000-12-25", "25/12/2000")},
        {"25/12/150", accepted("0150-12-25", "25/12/0150")},
        {"/", accepted("2004-06-15", "15/06/2004")},
        {" /", "Invalid Date \" /\""},
        {"", "date none, text "},
        {"   ", "Invalid Date \"   \""},
        {"31/02/2004", "Invalid Date \"31/02/2004\""},
        {"29/02/2003", "Invalid Date \"29/02/2003\""},
        {"29/02/2004", accepted("2004-02-29", "29/02/2004")},
        {"45/12/2004", "Invalid Day \"45\""},
        {"0/12/2004", "Invalid Day \"0\""},
        {"12/13/2004", "Invalid Month \"13\""},
        {"12", "Invalid Date \"12\""},
        {"abc", "Invalid Day \"ABC\""},
        {"25DEC2004", "Invalid Day \"25DEC2004\""},
        {"12/xyzzy/2004", "Invalid Month \"XYZ\""},
        {"25/12/20O4", "Invalid Year \"20O4\""},
        {"25/12/2004/99 10:30", christmas},
        // Month names: the first three letters at most, against the abbreviated names,
        // the earliest month first; ASCII upper-casing only.
        {"3 janvier 2005", accepted("2005-01-03", "03/01/2005")},
        {"3 j", accepted("2004-01-03", "03/01/2004")},
        {"1 ma 2004", accepted("2004-03-01", "01/03/2004")},
        {"1 MAI 2004", accepted("2004-05-01", "01/05/2004")},
        {"1 juil 2004", accepted("2004-06-01", "01/06/2004")},
        {"1 dec 2004", "Invalid Month \"DEC\""}, // "déc." upper-cases to "DéC."
        {"1 ao 2004", accepted("2004-08-01", "01/08/2004")},
        {"1 août 2004", "Invalid Year \"T\""}, // the typed accent splits "AO" from "T"
        {"30 f 2004", "Invalid Date \"30 F 2004\""},
        {"30 f 2004 é", "Invalid Date \"30 F 2004 é\""}, // only a to z are upper-cased
        // Numbers beyond 16 bits are out of range, not wrapped: 65537 is no day 1.
        {"65537/12/2004", "Invalid Day \"65537\""},
        {"1/65548/2004", "Invalid Month \"65548\""},
        {"25/12/65536", "Invalid Date \"25/12/65536\""},
        {"4294967297/12/2004", "Invalid Day \"4294967297\""},
        {"25/12/10000", "Invalid Date \"25/12/10000\""},
        // A written four-digit year reads back as written.
        {"25/12/0050", accepted("0050-12-25", "25/12/0050")},
        {"25/12/004", accepted("0004-12-25", "25/12/0004")},
        {"25/12/99", accepted("2099-12-25", "25/12/2099")},
    };
    const DateTextSettings program;
    for (const Case &c : cases)
        EXPECT_EQ(outcome(QString::fromUtf8(c.typed), program), c.expected) << c.typed;
}

// Each settings object departs from the defaults in one field, so a changed outcome can be put
// down to that field.
TEST(DateTextValidation, OtherSettings)
{
    DateTextSettings nothingRequired;
    // With no field required, a text that yields no number or name still gives a date: " /" is
    // refused under the defaults but means today here.
    nothingRequired.requiredFields = {};
    DateTextSettings dayOnly;
    dayOnly.requiredFields = QuickDateRequiredField::Day;
    DateTextSettings yearToo;
    // Adds to the default day and month instead of replacing them, so "25/12", which the defaults
    // complete with 2004, is refused.
    yearToo.requiredFields |= QuickDateRequiredField::Year;
    DateTextSettings noBlank;
    noBlank.allowBlank = false;
    DateTextSettings monthFirst;
    monthFirst.order = QuickDateOrder::MonthDayYear;
    DateTextSettings yearFirst;
    yearFirst.order = QuickDateOrder::YearMonthDay;
    DateTextSettings ownToday;
    ownToday.todayString = QStringLiteral("t");
    DateTextSettings longFormat;
    // Changes the written text alone; typed dates are still read day first.
    longFormat.dateFormat = QStringLiteral("d MMMM yyyy");

    struct SettingsCase
    {
        const char *name;
        // A reference to one of the locals above, which are declared first and so outlive the
        // table.
        const DateTextSettings &settings;
        const char *typed;
        std::string expected;
    };
    // A part that a non-required field cannot use passes on to the next field. With the day alone
    // required, "25/13/2005" takes 25 as the day, finds 13 no month and keeps June, then reads 13
    // as the year 2013; 2005 is left over. A required field refuses instead, and the order is not
    // swapped to make a text fit: month first, "25/12/2004" fails on month 25. An own today text
    // replaces "/" and is case-sensitive: "T" is read as a day and refused.
    const SettingsCase cases[] = {
        // 45 is out of range and not consumed: the month reads it (today's month), then
        // the year reads it (2045).
        {"nothing required", nothingRequired, "45/12/2004", accepted("2045-06-15", "15/06/2045")},
        {"nothing required", nothingRequired, " /", accepted("2004-06-15", "15/06/2004")},
        {"nothing required", nothingRequired, "12/xyzzy", "Invalid Month \"XYZ\""},
        {"nothing required", nothingRequired, "25/12/20O4", "Invalid Year \"20O4\""},
        {"day only", dayOnly, "25", accepted("2004-06-25", "25/06/2004")},
        {"day only", dayOnly, "25/13/2005", accepted("2013-06-25", "25/06/2013")},
        {"year required", yearToo, "25/12", "Invalid Date \"25/12\""},
        {"year required", yearToo, "25/12/04", accepted("2004-12-25", "25/12/2004")},
        {"blank refused", noBlank, "", "Blank Date not Allowed"},
        {"blank refused", noBlank, "/", accepted("2004-06-15", "15/06/2004")},
        {"month first", monthFirst, "12/25/2004", accepted("2004-12-25", "25/12/2004")},
        {"month first", monthFirst, "25/12/2004", "Invalid Month \"25\""},
        {"month first", monthFirst, "dec 25", "Invalid Month \"DEC\""},
        {"year first", yearFirst, "2004-12-25", accepted("2004-12-25", "25/12/2004")},
        {"year first", yearFirst, "04 12 25", accepted("2004-12-25", "25/12/2004")},
        {"year first", yearFirst, "2004 13 1", "Invalid Month \"13\""},
        {"own today text", ownToday, "t", accepted("2004-06-15", "15/06/2004")},
        {"own today text", ownToday, "T", "Invalid Day \"T\""},
        {"own today text", ownToday, "/", "Invalid Date \"/\""},
        {"own format", longFormat, "25/12/04", accepted("2004-12-25", "25 décembre 2004")},
        {"own format", longFormat, "/", accepted("2004-06-15", "15 juin 2004")},
    };
    // The settings name goes into the failure output because the same typed text, such as "/",
    // appears under several settings.
    for (const SettingsCase &c : cases)
        EXPECT_EQ(outcome(QString::fromUtf8(c.typed), c.settings), c.expected)
            << c.name << ": " << c.typed;
}

// The locale gives the month names only: under English names "dec" is December, and the
// date is written day first with "/", as under every locale.
TEST(DateTextValidation, EnglishMonthNames)
{
    const DateLocale english = test::englishTestLocale();
    const DateTextSettings program;
    const std::string christmas = accepted("2004-12-25", "25/12/2004");
    EXPECT_EQ(outcome(QStringLiteral("25/12/2004"), program, english), christmas);
    EXPECT_EQ(outcome(QStringLiteral("25 dec"), program, english), christmas);
    EXPECT_EQ(outcome(QStringLiteral("25 December 04"), program, english), christmas);
    EXPECT_EQ(outcome(QStringLiteral("25 dez"), program, english), "Invalid Month \"DEZ\"");

    // An edit that reads month first needs a format of the same order to read back what it
    // writes.
    DateTextSettings monthFirst;
    monthFirst.order = QuickDateOrder::MonthDayYear;
    // The order governs reading and the format governs writing, independently. With the default
    // format this edit would write "25/12/2004", which it would then refuse as month 25.
    monthFirst.dateFormat = QStringLiteral("MM/dd/yyyy");
    EXPECT_EQ(outcome(QStringLiteral("12/25/2004"), monthFirst, english),
              accepted("2004-12-25", "12/25/2004"));
    // "j" does match January here; the refusal is for the missing day, hence the whole text in the
    // message and not "Invalid Month".
    EXPECT_EQ(outcome(QStringLiteral("j"), monthFirst, english), "Invalid Date \"J\"");
}

// A locale without month names matches no name at all.
TEST(DateTextValidation, LocaleWithoutMonthNames)
{
    DateLocale bare = test::frenchTestLocale();
    // The long names stay filled, which shows that "j" is not matched against "janvier" when the
    // short names are gone.
    bare.shortMonthNames.clear();
    EXPECT_EQ(outcome(QStringLiteral("1 j 2004"), DateTextSettings(), bare), "Invalid Month \"J\"");
}

TEST(DateFormatting, Patterns)
{
    const DateLocale french = test::frenchTestLocale();
    struct PatternCase
    {
        QDate date;
        const char *pattern;
        const char *written;
    };
    // Single quotes enclose literal text, and a doubled quote writes one quote inside or outside
    // it. Letters are taken in the longest run that has a meaning: "yyy" is "yy" followed by a
    // plain "y", giving "04y", and a lone "y" is copied. "yyyy" pads to four digits, so year 5
    // writes "0005". The dots in "févr." and "sam." come from the locale's names, not from the
    // pattern.
    const PatternCase cases[] = {
        {QDate(2004, 12, 25), "dd/MM/yyyy", "25/12/2004"},
        {QDate(2004, 1, 5), "d/M/yy", "5/1/04"},
        {QDate(2004, 6, 15), "MMMM d, yyyy", "juin 15, 2004"},
        {QDate(2004, 2, 1), "MMM", "févr."},
        {QDate(2004, 12, 25), "ddd dddd", "sam. samedi"},
        {QDate(150, 3, 9), "dd.MM.yyyy", "09.03.0150"},
        {QDate(5, 3, 9), "yyyy", "0005"},
        {QDate(2004, 12, 25), "'le' d 'de l''an' yyyy", "le 25 de l'an 2004"},
        {QDate(2004, 12, 25), "d''M", "25'12"},
        {QDate(2004, 12, 25), "y-yyy", "y-04y"},
    };
    for (const PatternCase &c : cases)
        EXPECT_EQ(formatDate(c.date, QString::fromUtf8(c.pattern), french),
                  QString::fromUtf8(c.written))
            << c.pattern;
}

TEST(DateFormatting, WrittenTextIsTheStoredFormWhenNoFormatIsGiven)
{
    const DateLocale french = test::frenchTestLocale();
    EXPECT_EQ(writeDateText(QDate(2004, 12, 25), QString(), french), QStringLiteral("25/12/2004"));
    EXPECT_EQ(writeDateText(QDate(2004, 12, 25), QStringLiteral("yyyy-MM-dd"), french),
              QStringLiteral("2004-12-25"));
    // A null date writes an empty text, matching what validation returns for an allowed blank. Qt
    // compares null and empty strings as equal, so this does not tell the two apart.
    EXPECT_EQ(writeDateText(QDate(), QString(), french), QString());
}

} // namespace
} // namespace tavirel
