/*
 * Converts short dates to and from text strictly in the locale's format, and text to integers.
 * Reading runs left to right through a DateScanner, whose position its methods share, so they must
 * be called in the order the text is expected to have. The numbers found are then given to day,
 * month and year by the locale's field order and checked against the calendar. Writing is left to
 * writeDateText and integer parsing to readDecimal.
 */
#include "core/dates/date_conversions.h"

#include "core/common/error.h"
#include "core/dates/date_text.h"
#include "core/text/decimal.h"

namespace tavirel {

namespace {

// QChar::isDigit would also accept the digits of other scripts, and subtracting '0' from those
// gives no value from 0 to 9.
bool isAsciiDigit(QChar c)
{
    return c >= QLatin1Char('0') && c <= QLatin1Char('9');
}

// A cursor over short-date text. Spaces around the numbers and separators are skipped, so
// " 5 / 6 " reads like "5/6"; when the separator is itself a space nothing is skipped,
// and exactly one space stands between two numbers.
class DateScanner
{
public:
    // The text is held by reference, so it must outlive the scanner.
    DateScanner(const QString &text, QChar separator) : m_text(text), m_separator(separator) {}

    // A run of digits: its value and how many digits it had.
    bool number(int &value, int &digits)
    {
        skipBlanks();
        value = 0;
        digits = 0;
        while (m_pos < m_text.size() && isAsciiDigit(m_text.at(m_pos))) {
            if (digits == 9) // no calendar field needs more; keeps the value in range
                return false;
            value = value * 10 + (m_text.at(m_pos).unicode() - u'0');
            ++digits;
            ++m_pos;
        }
        return digits > 0;
    }

    // Without a match only blanks are passed, so the caller can still ask atEnd from there.
    bool separator()
    {
        skipBlanks();
        if (m_pos < m_text.size() && m_text.at(m_pos) == m_separator) {
            ++m_pos;
            return true;
        }
        return false;
    }

    bool atEnd()
    {
        skipBlanks();
        return m_pos == m_text.size();
    }

private:
    void skipBlanks()
    {
        if (m_separator == QLatin1Char(' '))
            return;
        while (m_pos < m_text.size() && m_text.at(m_pos) == QLatin1Char(' '))
            ++m_pos;
    }

    const QString &m_text;
    QChar m_separator;
    qsizetype m_pos = 0;
};

[[noreturn]] void notADate(const QString &text)
{
    throw Error(QStringLiteral("'%1' n'est pas une date correcte").arg(text));
}

} // namespace

QString textFromDate(const QDate &date, const DateLocale &locale)
{
    // The empty pattern makes writeDateText use the locale's short date format.
    return writeDateText(date, QString(), locale);
}

QDate dateFromText(const QString &text, const DateLocale &locale, const QDate &today)
{
    DateScanner scanner(text, locale.separator);
    int values[3] = {0, 0, 0};
    int digits[3] = {0, 0, 0};
    int count = 0;
    // The tests stop at the first failure and notADate never returns, so below this point both
    // numbers are set.
    if (!scanner.number(values[0], digits[0]) || !scanner.separator() ||
        !scanner.number(values[1], digits[1]))
        notADate(text);
    count = 2;
    // A second separator calls for a third number: "5/6" is complete, "5/6/" fails.
    if (scanner.separator()) {
        if (!scanner.number(values[2], digits[2]))
            notADate(text);
        count = 3;
    }
    if (!scanner.atEnd())
        notADate(text);

    int day = 0;
    int month = 0;
    int year = today.year();
    // Four, so that today's year, already complete, does not get a century added below.
    int yearDigits = 4;
    switch (locale.order) {
    case QuickDateOrder::DayMonthYear:
        day = values[0];
        month = values[1];
        if (count == 3) {
            year = values[2];
            yearDigits = digits[2];
        }
        break;
    case QuickDateOrder::MonthDayYear:
        month = values[0];
        day = values[1];
        if (count == 3) {
            year = values[2];
            yearDigits = digits[2];
        }
        break;
    case QuickDateOrder::YearMonthDay:
        // Without a year the two numbers are month and day.
        if (count == 3) {
            year = values[0];
            yearDigits = digits[0];
            month = values[1];
            day = values[2];
        } else {
            month = values[0];
            day = values[1];
        }
        break;
    }
    // The digits typed decide, not the value: with today in 2025, "04" gives 4 + 2000 = 2004,
    // while "0004" stays year 4.
    if (yearDigits <= 2)
        year += today.year() / 100 * 100;
    if (year < 1 || year > 9999 || !QDate::isValid(year, month, day))
        notADate(text);
    return QDate(year, month, day);
}

std::optional<int> tryIntegerFromText(const QString &text)
{
    return readDecimal(text, DecimalForm{.leadingSpaces = true, .plusSign = true});
}

int integerFromText(const QString &text)
{
    const std::optional<int> value = tryIntegerFromText(text);
    if (!value)
        throw Error(QStringLiteral("'%1' n'est pas une valeur entière correcte").arg(text));
    return *value;
}

} // namespace tavirel
