#include "core/storage/colour_value.h"

namespace tavirel {

qint32 colourValueFromRgb(int red, int green, int blue)
{
    const quint32 value = (static_cast<quint32>(red) & 0xFFu) |
                          ((static_cast<quint32>(green) & 0xFFu) << 8) |
                          ((static_cast<quint32>(blue) & 0xFFu) << 16);
    return static_cast<qint32>(value);
}

qint32 systemColourValue(int index)
{
    return systemColourFlag | (index & 0xFF);
}

bool isSystemColour(qint32 value)
{
    return value < 0;
}

int systemColourIndex(qint32 value)
{
    return value & 0xFF;
}

RgbParts rgbParts(qint32 value)
{
    const auto bits = static_cast<quint32>(value);
    return RgbParts{static_cast<int>(bits & 0xFFu), static_cast<int>((bits >> 8) & 0xFFu),
                    static_cast<int>((bits >> 16) & 0xFFu)};
}

} // namespace tavirel
