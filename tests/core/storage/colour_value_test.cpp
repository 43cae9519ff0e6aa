#include "core/storage/colour_value.h"

#include <gtest/gtest.h>

namespace tavirel {
namespace {

TEST(ColourValue, PlainColoursKeepRedInTheLowByte)
{
    struct Case
    {
        RgbParts parts;
        qint32 value;
    };
    const Case cases[] = {
        {{255, 0, 0}, 255},          {{0, 255, 0}, 0x00FF00},
        {{0, 0, 255}, 0xFF0000},     {{128, 0, 0}, 128}, // dark red
        {{255, 255, 255}, 0xFFFFFF}, {{0, 0, 0}, 0},
    };
    for (const Case &c : cases) {
        EXPECT_EQ(colourValueFromRgb(c.parts.red, c.parts.green, c.parts.blue), c.value);
        EXPECT_EQ(rgbParts(c.value), c.parts);
        EXPECT_FALSE(isSystemColour(c.value));
    }
    EXPECT_EQ(colourValueFromRgb(256 + 1, -1, 0), 0x00FF01);
    EXPECT_EQ(rgbParts(0x02123456), (RgbParts{0x56, 0x34, 0x12})); // top byte ignored
}

TEST(ColourValue, SystemColoursCarryTheirIndexUnderTheTopByte)
{
    EXPECT_EQ(buttonFaceColour, -2147483633);
    EXPECT_EQ(windowTextColour, -2147483640);
    EXPECT_EQ(systemColourValue(buttonFaceIndex), buttonFaceColour);
    EXPECT_EQ(systemColourValue(windowTextIndex), windowTextColour);
    EXPECT_TRUE(isSystemColour(buttonFaceColour));
    EXPECT_EQ(systemColourIndex(buttonFaceColour), 15);
    EXPECT_EQ(systemColourIndex(windowTextColour), 8);
}

} // namespace
} // namespace tavirel
