#include "core/dates/date_conversions.h"

#include "core/common/error.h"
#include "core/dates/date_text.h"
#include "core/text/decimal.h"

#include <QCoreApplication>

namespace tavirel {

namespace {

// QChar::isDigit would also accept the digits of other scripts, and subtracting '0' from those
// gives no value from 0 to 9.
bool isAsciiDigit(QChar c)
{
    return c >= QLatin1Char('0') && c <= QLatin1Char('9');
}

bool isStoredSeparator(QChar c)
{
    return c == QLatin1Char('/') || c == QLatin1Char('.') || c == QLatin1Char('-');
}

// A cursor over a stored date's text. Spaces around the numbers and separators are skipped,
// so " 5 / 6 " reads like "5/6".
class DateScanner
{
public:
    explicit DateScanner(const QString &text) : m_text(text) {}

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

    // "/", "." or "-". The first one met is the text's separator: the second must be the same,
    // since every program writes a date with one separator, and a text that mixes them is
    // more likely damaged than meant.
    bool separator()
    {
        skipBlanks();
        if (m_pos == m_text.size())
            return false;
        const QChar c = m_text.at(m_pos);
        if (!isStoredSeparator(c) || (!m_separator.isNull() && c != m_separator))
            return false;
        m_separator = c;
        ++m_pos;
        return true;
    }

    bool atEnd()
    {
        skipBlanks();
        return m_pos == m_text.size();
    }

private:
    void skipBlanks()
    {
        while (m_pos < m_text.size() && m_text.at(m_pos) == QLatin1Char(' '))
            ++m_pos;
    }

    const QString &m_text;
    QChar m_separator;
    qsizetype m_pos = 0;
};

[[noreturn]] void notADate(const QString &text)
{
    throw Error(QCoreApplication::translate("Dates", "'%1' n'est pas une date correcte").arg(text));
}

} // namespace

QString textFromDate(const QDate &date, const DateLocale &locale)
{
    // The empty pattern makes writeDateText use the locale's short date format.
    return writeDateText(date, QString(), locale);
}

QDate dateFromText(const QString &text, const DateLocale &, const QDate &today)
{
    DateScanner scanner(text);
    int day = 0;
    int month = 0;
    int digits = 0;
    if (!scanner.number(day, digits) || !scanner.separator() || !scanner.number(month, digits))
        notADate(text);
    int year = today.year();
    if (scanner.separator()) {
        if (!scanner.number(year, digits))
            notADate(text);
        // One or two digits mean a year of today's century; the program writes four.
        if (digits <= 2)
            year += today.year() / 100 * 100;
    }
    if (!scanner.atEnd() || year < 1 || year > 9999 || !QDate::isValid(year, month, day))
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
        throw Error(
            QCoreApplication::translate("Dates", "'%1' n'est pas une valeur entière correcte")
                .arg(text));
    return *value;
}

} // namespace tavirel
