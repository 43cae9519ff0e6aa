// Repeating due dates: the next occurrence, counted from the starting day so nothing drifts.
#include "core/reminders/repetition.h"

#include <gtest/gtest.h>

namespace tavirel {
namespace {

TEST(Repetition, NextOccurrenceCountsFromTheStartingDay)
{
    const struct
    {
        const char *name;
        Repetition repetition;
        QDate start;
        QDate current;
        QDate today;
        QDate next;
    } cases[] = {
        {"weekly", Repetition::Weekly, {2027, 1, 4}, {2027, 1, 4}, {2027, 1, 1}, {2027, 1, 11}},
        {"two weeks",
         Repetition::Fortnightly,
         {2027, 1, 4},
         {2027, 1, 4},
         {2027, 1, 1},
         {2027, 1, 18}},
        {"monthly", Repetition::Monthly, {2027, 1, 15}, {2027, 1, 15}, {2027, 1, 1}, {2027, 2, 15}},
        {"quarterly",
         Repetition::Quarterly,
         {2027, 1, 15},
         {2027, 1, 15},
         {2027, 1, 1},
         {2027, 4, 15}},
        {"half-yearly",
         Repetition::HalfYearly,
         {2027, 8, 31},
         {2027, 8, 31},
         {2027, 1, 1},
         {2028, 2, 29}},
        {"yearly", Repetition::Yearly, {2027, 3, 1}, {2027, 3, 1}, {2027, 1, 1}, {2028, 3, 1}},
        // Month ends: the last day of a shorter month, then the starting day's again.
        {"31 January, monthly",
         Repetition::Monthly,
         {2027, 1, 31},
         {2027, 1, 31},
         {2027, 1, 1},
         {2027, 2, 28}},
        {"31 January, monthly, in a leap year",
         Repetition::Monthly,
         {2028, 1, 31},
         {2028, 1, 31},
         {2028, 1, 1},
         {2028, 2, 29}},
        {"from 28 February back to the 31st",
         Repetition::Monthly,
         {2027, 1, 31},
         {2027, 2, 28},
         {2027, 1, 1},
         {2027, 3, 31}},
        {"then 30 April",
         Repetition::Monthly,
         {2027, 1, 31},
         {2027, 3, 31},
         {2027, 1, 1},
         {2027, 4, 30}},
        // 29 February: 28 February in other years, 29 February in leap years.
        {"29 February, yearly",
         Repetition::Yearly,
         {2028, 2, 29},
         {2028, 2, 29},
         {2028, 1, 1},
         {2029, 2, 28}},
        {"29 February, yearly, to the next leap year",
         Repetition::Yearly,
         {2028, 2, 29},
         {2031, 2, 28},
         {2028, 1, 1},
         {2032, 2, 29}},
        // A date far in the past moves on several periods at once, to today or later.
        {"far past, monthly",
         Repetition::Monthly,
         {2020, 5, 31},
         {2020, 5, 31},
         {2027, 1, 10},
         {2027, 1, 31}},
        {"far past, weekly, today itself",
         Repetition::Weekly,
         {2026, 12, 2},
         {2026, 12, 2},
         {2026, 12, 30},
         {2026, 12, 30}},
        {"far past, yearly",
         Repetition::Yearly,
         {1999, 7, 14},
         {1999, 7, 14},
         {2026, 12, 16},
         {2027, 7, 14}},
        // A current date the user moved before the starting day counts from that day.
        {"start after current",
         Repetition::Monthly,
         {2027, 5, 10},
         {2027, 5, 1},
         {2027, 1, 1},
         {2027, 5, 10}},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(nextOccurrence(c.start, c.current, c.today, c.repetition), c.next);
    }
    EXPECT_FALSE(
        nextOccurrence({2027, 1, 1}, {2027, 1, 1}, {2027, 1, 1}, Repetition::None).isValid());
}

// Dates are written with four-digit years: an occurrence after 31/12/9999 could never be read
// back, so there is none.
TEST(Repetition, NoOccurrenceAfterTheCalendarsEnd)
{
    const QDate lastDay(9999, 12, 31);
    const struct
    {
        const char *name;
        Repetition repetition;
        QDate start;
        QDate next; // invalid: none
    } cases[] = {
        {"a week before the end", Repetition::Weekly, {9999, 12, 24}, lastDay},
        {"the last week", Repetition::Weekly, {9999, 12, 25}, {}},
        {"two weeks", Repetition::Fortnightly, {9999, 12, 20}, {}},
        {"the last month", Repetition::Monthly, {9999, 12, 1}, {}},
        {"a month before the end", Repetition::Monthly, {9999, 11, 30}, {9999, 12, 30}},
        {"a quarter", Repetition::Quarterly, {9999, 10, 1}, {}},
        {"a half-year", Repetition::HalfYearly, {9999, 7, 1}, {}},
        {"the last year", Repetition::Yearly, {9999, 1, 1}, {}},
        {"the last day itself", Repetition::Weekly, lastDay, {}},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(nextOccurrence(c.start, c.start, {2027, 1, 1}, c.repetition), c.next);
    }
    // Moved on to today from long ago, and today is in the last week.
    EXPECT_EQ(nextOccurrence({2027, 1, 4}, {2027, 1, 4}, {9999, 12, 30}, Repetition::Weekly),
              QDate());
}

TEST(Repetition, StoredValuesReadBackAndUnknownOnesReadAsNone)
{
    for (const Repetition repetition : allRepetitions)
        EXPECT_EQ(repetitionFromStored(storedRepetition(repetition)), repetition);
    EXPECT_EQ(storedRepetition(Repetition::None), QString());
    EXPECT_EQ(repetitionFromStored(u" MOIS "), Repetition::Monthly);
    for (const char *damaged : {"chaque lune", "mois2", "12", "annee bissextile"})
        EXPECT_EQ(repetitionFromStored(QString::fromLatin1(damaged)), Repetition::None) << damaged;
    EXPECT_EQ(repetitionName(Repetition::Yearly), QStringLiteral("Chaque année"));
    EXPECT_EQ(repetitionPhrase(Repetition::Fortnightly),
              QStringLiteral("toutes les deux semaines"));
}

} // namespace
} // namespace tavirel
