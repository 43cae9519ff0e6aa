/*
 * Pins dayNumber at its zero, in years 1 and 9999, and at one date converted back.
 */
#include "core/dates/day_number.h"

#include <gtest/gtest.h>

namespace tavirel {
namespace {

TEST(DayNumber, CountsFromTheThirtiethOfDecember1899)
{
    EXPECT_EQ(dayNumber(QDate(1899, 12, 30)), 0);
    // 31 December is 1, so 1 January is 2.
    EXPECT_EQ(dayNumber(QDate(1900, 1, 1)), 2);
    EXPECT_EQ(dayNumber(QDate(2004, 12, 25)), 38346);
    EXPECT_EQ(dateFromDayNumber(38346), QDate(2004, 12, 25));
    EXPECT_EQ(dayNumber(QDate(1, 1, 1)), -693593);
    EXPECT_EQ(dayNumber(QDate(9999, 12, 31)), 2958465);
}

} // namespace
} // namespace tavirel
