/*
 * Reads a decimal in one pass: optional spaces, at most one sign, then digits up to the end.
 */
#include "core/text/decimal.h"

namespace tavirel {

std::optional<qint32> readDecimal(QStringView text, DecimalForm form)
{
    qsizetype pos = 0;
    if (form.leadingSpaces) {
        while (pos < text.size() && text[pos] == QLatin1Char(' '))
            ++pos;
    }
    bool negative = false;
    if (pos < text.size() &&
        (text[pos] == QLatin1Char('-') || (form.plusSign && text[pos] == QLatin1Char('+')))) {
        negative = text[pos] == QLatin1Char('-');
        ++pos;
    }
    // Stops empty text, lone spaces and a bare sign, which would otherwise come out as 0.
    if (pos == text.size())
        return std::nullopt;
    // The magnitude is checked as digits come, so any number of digits is safe.
    const qint64 largestMagnitude = negative ? 2147483648LL : 2147483647LL;
    // 64 bits leave room for one digit too many before the check, and for negating 2147483648 at
    // the end.
    qint64 magnitude = 0;
    for (; pos < text.size(); ++pos) {
        const char16_t unit = text[pos].unicode();
        if (unit < u'0' || unit > u'9')
            return std::nullopt;
        magnitude = magnitude * 10 + (unit - u'0');
        if (magnitude > largestMagnitude)
            return std::nullopt;
    }
    return static_cast<qint32>(negative ? -magnitude : magnitude);
}

} // namespace tavirel
