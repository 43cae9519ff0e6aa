#pragma once

#include <QStringView>
#include <QtGlobal>

#include <optional>

namespace tavirel {

// What a decimal integer's text may hold besides its ASCII digits and a leading minus sign.
// Each reader of numbers states its own form, so one rule reads every decimal in the program.
struct DecimalForm
{
    bool leadingSpaces = false; // spaces (U+0020, not tabs) before the sign or first digit
    bool plusSign = false;      // "+" allowed where "-" is
};

// The 32-bit integer the text writes, or nothing. The text is the number and nothing else:
// at least one digit, no blank after it, no decimal point, no exponent, no hexadecimal
// prefix, no digit from outside ASCII. Leading zeros are fine; a value outside
// -2147483648..2147483647 is no number, however many digits it has.
std::optional<qint32> readDecimal(QStringView text, DecimalForm form);

} // namespace tavirel
