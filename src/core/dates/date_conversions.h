#pragma once

#include "core/dates/date_locale.h"

#include <QDate>
#include <QString>

#include <optional>

namespace tavirel {

// The conversions the reminder code relies on. Failures raise tavirel::Error with the French
// conversion messages.

// A date as the program stores it, storedDateFormat() ("25/12/2004") under every locale;
// empty for a null date.
QString textFromDate(const QDate &date, const DateLocale &locale);

// Reads a stored date: day, month and year, day first, separated by "/", "." or "-" (the same
// one throughout), blanks allowed around them, so that dates written under another locale by
// earlier builds of the program ("25.12.2004", "25-12-2004") read too. The locale plays no part: a
// date reads the same under every locale. Day and month are required; a missing year is today's,
// and a year of one or two digits falls in today's century. Empty or malformed text, or a day
// that does not exist, fails with "'<text>' n'est pas une date correcte".
QDate dateFromText(const QString &text, const DateLocale &locale, const QDate &today);

// Decimal text (leading spaces and a plus or minus sign allowed) to a 32-bit integer;
// anything else fails with "'<text>' n'est pas une valeur entière correcte".
int integerFromText(const QString &text);

// integerFromText without the error: nothing when the text is not a 32-bit integer.
std::optional<int> tryIntegerFromText(const QString &text);

} // namespace tavirel
