/*
 * Checks how a due date becomes a reminder, from counting days to wording the notification. A date
 * text is turned into a number of days left, or into nothing when it is empty; that number is
 * compared with the lead, and a choice in the list of leads gives the days of that lead.
 * anyNoteDue() brings these steps together over the notes' date texts. An unreadable date is an
 * error when read alone but is passed over when the notes are searched together.
 */
#include "core/reminders/due_dates.h"

#include "core/common/error.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <limits>

namespace tavirel {
namespace {

struct DaysLeftCase
{
    const char *what;
    QDate today;
    QDate due;
    qint64 daysLeft;
};

class DaysLeftTest : public testing::TestWithParam<DaysLeftCase>
{
};

TEST_P(DaysLeftTest, CountsWholeDaysFromToday)
{
    const DaysLeftCase &c = GetParam();
    // The due date comes first in the call although the struct lists today first; swapping them
    // would flip the sign of the result.
    EXPECT_EQ(daysLeft(c.due, c.today), c.daysLeft) << c.what;
}

INSTANTIATE_TEST_SUITE_P(
    Dates, DaysLeftTest,
    testing::Values(DaysLeftCase{"today", {2004, 6, 15}, {2004, 6, 15}, 0},
                    DaysLeftCase{"tomorrow", {2004, 6, 15}, {2004, 6, 16}, 1},
                    DaysLeftCase{"yesterday", {2004, 6, 15}, {2004, 6, 14}, -1},
                    DaysLeftCase{"four days past", {2004, 6, 15}, {2004, 6, 11}, -4},
                    DaysLeftCase{"across the year's end", {2004, 12, 30}, {2005, 1, 2}, 3},
                    DaysLeftCase{"back across the year's end", {2005, 1, 1}, {2004, 12, 31}, -1},
                    DaysLeftCase{"through a leap day", {2004, 2, 28}, {2004, 3, 1}, 2},
                    DaysLeftCase{"no leap day in 1900", {1900, 2, 28}, {1900, 3, 1}, 1},
                    DaysLeftCase{"leap day in 2000", {2000, 2, 28}, {2000, 3, 1}, 2},
                    DaysLeftCase{"a whole leap year", {2024, 1, 1}, {2025, 1, 1}, 366},
                    DaysLeftCase{"far future", {2004, 6, 15}, {9999, 12, 31}, 2920312},
                    DaysLeftCase{"before day zero", {1899, 12, 30}, {1899, 12, 1}, -29},
                    DaysLeftCase{
                        "from before day zero to after it", {1899, 12, 29}, {1900, 1, 1}, 3}),
    [](const testing::TestParamInfo<DaysLeftCase> &info) {
        // The descriptions hold spaces and apostrophes, which googletest doesn't accept in a test
        // name, so the index names the case and the description is shown on failure.
        return "case" + std::to_string(info.index);
    });

TEST(DueTest, TheLeadIsInclusive)
{
    struct Case
    {
        DaysLeft daysLeft;
        int lead;
        bool due;
    };
    // A note is due when it has a date and its days left are at most the lead. The comparison must
    // be made in 64 bits: in the last row, the largest int plus one would wrap to the smallest int
    // if narrowed, and the note would wrongly count as due.
    const Case cases[] = {
        {std::nullopt, 30, false}, // no due date: never due, whatever the lead
        {std::nullopt, std::numeric_limits<int>::max(), false},
        {2, 2, true},  // due in exactly the lead
        {3, 2, false}, // one day beyond it
        {0, 1, true},  // due today
        {-4, 1, true}, // past dates are always due
        {-400, 30, true},
        {30, 30, true},
        {31, 30, false},
        {15, 5, false},
        {1, 0, false}, // a lead of 0 (only from an edited settings file) still works
        {0, 0, true},
        {-1, -3, false}, // a negative lead leaves recent past dates undue
        {2920312, 30, false},
        {std::numeric_limits<qint64>::min(), std::numeric_limits<int>::min(), true},
        {qint64(std::numeric_limits<int>::max()) + 1, std::numeric_limits<int>::max(), false},
    };
    // A missing date is printed as -1 too; the lead tells such rows from the one real -1, whose
    // lead is -3.
    for (const Case &c : cases)
        EXPECT_EQ(isDue(c.daysLeft, c.lead), c.due)
            << c.daysLeft.value_or(-1) << " days left, lead " << c.lead;
}

TEST(DaysLeftOfText, AnEmptyTextIsNoDueDateAndAnUnreadableOneIsAnError)
{
    const QDate today(2004, 6, 15);
    const DateLocale french = frenchDateLocale();
    EXPECT_EQ(daysLeftOfText(QStringLiteral("17/06/2004"), today, french), DaysLeft(2));
    EXPECT_EQ(daysLeftOfText(QStringLiteral("14/06/2004"), today, french), DaysLeft(-1));
    EXPECT_EQ(daysLeftOfText(QString(), today, french), std::nullopt);
    // A single space isn't an empty text: it is refused like a word or a day that doesn't exist.
    for (const QString &text :
         {QStringLiteral("demain"), QStringLiteral("31/02/2004"), QStringLiteral(" ")}) {
        // Caught by hand because the message is checked as well as the type; ADD_FAILURE is
        // reached only when nothing was thrown.
        try {
            daysLeftOfText(text, today, french);
            ADD_FAILURE() << "no error for " << text.toStdString();
        } catch (const Error &error) {
            EXPECT_EQ(error.message(),
                      QStringLiteral("'%1' n'est pas une date correcte").arg(text));
        }
    }
}

// Due dates for notes 1, 2, 3... in order; the notes after them have none.
std::array<QString, noteCount> dueDates(std::initializer_list<const char *> texts)
{
    // The strings start out empty, which is what stands for no due date in the notes that get no
    // text.
    std::array<QString, noteCount> dates;
    // Copies without a bounds check, so a caller may pass at most noteCount texts.
    std::transform(texts.begin(), texts.end(), dates.begin(),
                   [](const char *text) { return QString::fromUtf8(text); });
    return dates;
}

TEST(AnyNoteDue, SomeReadableDateWithinTheChosenLead)
{
    const QDate today(2026, 12, 16);
    struct Case
    {
        const char *what;
        std::array<QString, noteCount> dates;
        int leadIndex;
        bool due;
    };
    // The lead is given as an index, not in days: 0 is one day, 1 is two days, 4 is thirty. From
    // 16/12 to 18/12 there are two days left, so the date is due at index 1 but not at index 0.
    // With an index outside the choices nothing is due, not even a note dated today.
    const Case cases[] = {
        {"no note has a date", dueDates({}), 4, false},
        {"due in exactly the lead", dueDates({"18/12/2026"}), 1, true},
        {"one day beyond the lead", dueDates({"18/12/2026"}), 0, false},
        {"a past date in the last note", dueDates({"", "", "", "", "", "", "01/01/2020"}), 0, true},
        {"an unreadable date before a due one", dueDates({"demain", "", "18/12/2026"}), 1, true},
        {"only unreadable dates", dueDates({"31/02/2026", " "}), 4, false},
        {"no lead chosen", dueDates({"16/12/2026"}), -1, false},
        {"a lead index beyond the choices", dueDates({"16/12/2026"}), 5, false},
    };
    for (const Case &c : cases)
        EXPECT_EQ(anyNoteDue(c.dates, c.leadIndex, today, frenchDateLocale()), c.due) << c.what;
}

TEST(DueNotificationText, OneLineANoteInNoteOrderWithANameForUntitledNotes)
{
    // The untitled note is named by its own number, 5, not by its place in the list; no line break
    // follows the last line.
    EXPECT_EQ(dueNotificationText({{2, QStringLiteral("Banque"), QStringLiteral("17/12/2026")},
                                   {5, QString(), QStringLiteral("16/12/2026")}}),
              QStringLiteral("Banque : 17/12/2026\nNote 5 : 16/12/2026"));
    EXPECT_EQ(dueNotificationText({}), QString());
}

TEST(ReminderLeadTest, EachItemGivesItsCaptionAndDays)
{
    struct Case
    {
        int index;
        const char *caption;
        // Kept as text, without a unit, so it is compared as a string and not as a number.
        const char *days;
    };
    const Case cases[] = {
        {0, " Rappel d'écheance 1 jour avant", "1"},
        {1, " Rappel d'écheance 2 jours avant", "2"},
        {2, " Rappel d'écheance 5 jours avant", "5"},
        {3, " Rappel d'écheance 15 jours avant", "15"},
        {4, " Rappel d'écheance 30 jours avant", "30"},
    };
    for (const Case &c : cases) {
        const std::optional<ReminderLead> lead = reminderLead(c.index);
        // Must stop the test on failure, since the lines after it dereference the optional.
        ASSERT_TRUE(lead.has_value()) << c.index;
        EXPECT_EQ(lead->caption, QString::fromUtf8(c.caption)) << c.index;
        EXPECT_EQ(lead->days, QString::fromUtf8(c.days)) << c.index;
    }
}

TEST(ReminderLeadTest, NoItemSelectedGivesNothing)
{
    // Only 0 to 4 are choices; 5 is the first index past the end, and the extreme values catch a
    // missing bound on either side.
    for (int index :
         {-1, -3, 5, 7, std::numeric_limits<int>::min(), std::numeric_limits<int>::max()})
        EXPECT_FALSE(reminderLead(index).has_value()) << index;
}

} // namespace
} // namespace tavirel
