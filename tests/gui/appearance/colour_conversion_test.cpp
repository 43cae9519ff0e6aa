/*
 * Checks the conversion between stored integer colour values and QColor in both directions. A
 * value either holds a plain colour or stands for a system colour, which toQColor looks up in the
 * palette it is given. The way back yields plain values only in these tests, so the round trip is
 * checked on plain colours.
 */
#include "gui/appearance/colour_conversion.h"

#include "core/storage/colour_value.h"

#include <gtest/gtest.h>

namespace tavirel {
namespace {

// Each entry gets its own colour, so a lookup in the wrong role shows up as a wrong result.
// Highlight is set for the active group and Text for the disabled one, so reading another group
// fails too.
QPalette distinctPalette()
{
    QPalette palette;
    palette.setColor(QPalette::Button, QColor(10, 20, 30));
    palette.setColor(QPalette::WindowText, QColor(40, 50, 60));
    palette.setColor(QPalette::Base, QColor(70, 80, 90));
    palette.setColor(QPalette::Active, QPalette::Highlight, QColor(100, 110, 120));
    palette.setColor(QPalette::Disabled, QPalette::Text, QColor(130, 140, 150));
    return palette;
}

TEST(ColourConversion, SystemColoursComeFromThePalette)
{
    const QPalette palette = distinctPalette();
    struct Case
    {
        int index;
        QColor colour;
    };
    // An index without a palette colour must give black, not an invalid QColor.
    const Case cases[] = {
        {15, QColor(10, 20, 30)},    // button face
        {8, QColor(40, 50, 60)},     // window text
        {5, QColor(70, 80, 90)},     // window
        {13, QColor(100, 110, 120)}, // highlight
        {17, QColor(130, 140, 150)}, // grey text
        {25, QColor(Qt::black)},     // never used
        {31, QColor(Qt::black)},     // beyond the table
        {255, QColor(Qt::black)},
    };
    for (const Case &c : cases)
        EXPECT_EQ(toQColor(systemColourValue(c.index), palette), c.colour) << c.index;
    EXPECT_EQ(toQColor(buttonFaceColour, palette), QColor(10, 20, 30));
}

TEST(ColourConversion, PlainColoursRoundTrip)
{
    const QPalette palette = distinctPalette();
    EXPECT_EQ(toQColor(255, palette), QColor(255, 0, 0));
    EXPECT_EQ(toQColor(128, palette), QColor(128, 0, 0));
    // Red sits in the lowest byte: 0x563412 splits into red 0x12, green 0x34 and blue 0x56.
    EXPECT_EQ(toQColor(0x563412, palette), QColor(0x12, 0x34, 0x56));

    EXPECT_EQ(colourValueFromQColor(QColor(255, 0, 0)), 255);
    EXPECT_EQ(colourValueFromQColor(QColor(0x12, 0x34, 0x56, 7)), 0x563412); // alpha dropped
    // A colour specified as HSV must be converted to RGB first: hue 240 at full strength is pure
    // blue, the highest byte.
    EXPECT_EQ(colourValueFromQColor(QColor::fromHsv(240, 255, 255)), 0xFF0000);
    EXPECT_EQ(colourValueFromQColor(QColor()), 0);
    for (const qint32 value : {0, 255, 0x00FF00, 0xFF0000, 0x808080, 0xFFFFFF})
        EXPECT_EQ(colourValueFromQColor(toQColor(value, palette)), value);
}

} // namespace
} // namespace tavirel
