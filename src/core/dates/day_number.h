#pragma once

#include <QDate>

namespace tavirel {

// Dates are counted as the older program counted them: whole days since 30 December 1899
// (day 0). Day numbers order like dates, so "days left" is a plain difference.
qint64 dayNumber(const QDate &date);
QDate dateFromDayNumber(qint64 dayNumber);

} // namespace tavirel
