#pragma once

#include <QDate>

namespace tavirel {

// A date as a day number: whole days since 30 December 1899 (day 0), the usual count of
// date values on Windows. Day numbers order like dates, so "days left" is a plain difference.
qint64 dayNumber(const QDate &date);
QDate dateFromDayNumber(qint64 dayNumber);

} // namespace tavirel
