#pragma once

#include "core/dates/date_locale.h"

#include <QDate>
#include <QString>

#include <optional>

namespace tavirel {

// The run time's conversions the reminder code relies on. Failures raise tavirel::Error
// with the French conversion messages.

// A date in the locale's short date format ("25/12/2004" in French); empty for a null date.
QString textFromDate(const QDate &date, const DateLocale &locale);

// Reads a short-date text: numbers in the locale's field order, separated by the locale's
// separator, blanks allowed around them. Day and month are required; a missing year is
// today's, and a year of one or two digits falls in today's century. Empty or malformed
// text, or a day that does not exist, fails with "'<text>' n'est pas une date correcte".
QDate dateFromText(const QString &text, const DateLocale &locale, const QDate &today);

// Decimal text (leading spaces and a plus or minus sign allowed) to a 32-bit integer;
// anything else fails with "'<text>' n'est pas une valeur entière correcte".
int integerFromText(const QString &text);

// integerFromText without the error: nothing when the text is not a 32-bit integer.
std::optional<int> tryIntegerFromText(const QString &text);

} // namespace tavirel
