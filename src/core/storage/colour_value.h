#pragma once

#include <QtGlobal>

namespace tavirel {

// Colours as the settings file stores them: a signed 32-bit value 0x00BBGGRR for a plain
// colour (red in the low byte), or 0x80 in the top byte and a system colour index in the low
// byte for one of the system's colours. Like the platform, any negative value is read as a
// system colour, and the top byte of a non-negative one is ignored.
inline constexpr qint32 systemColourFlag = static_cast<qint32>(0x80000000u);
inline constexpr int buttonFaceIndex = 15;
inline constexpr int windowTextIndex = 8;
inline constexpr qint32 buttonFaceColour = systemColourFlag | buttonFaceIndex; // -2147483633
inline constexpr qint32 windowTextColour = systemColourFlag | windowTextIndex; // -2147483640

struct RgbParts
{
    int red = 0;
    int green = 0;
    int blue = 0;

    friend bool operator==(const RgbParts &, const RgbParts &) = default;
};

// Each part is taken modulo 256.
qint32 colourValueFromRgb(int red, int green, int blue);
qint32 systemColourValue(int index);

bool isSystemColour(qint32 value);
int systemColourIndex(qint32 value);
// The red, green and blue bytes of a plain colour.
RgbParts rgbParts(qint32 value);

} // namespace tavirel
