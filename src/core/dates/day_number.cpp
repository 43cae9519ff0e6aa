/*
 * Converts dates by counting from one fixed day, so 1 January 1900 is 2.
 */
#include "core/dates/day_number.h"

namespace tavirel {

namespace {
const QDate kDayZero(1899, 12, 30);
}

qint64 dayNumber(const QDate &date)
{
    return kDayZero.daysTo(date);
}

QDate dateFromDayNumber(qint64 dayNumber)
{
    return kDayZero.addDays(dayNumber);
}

} // namespace tavirel
