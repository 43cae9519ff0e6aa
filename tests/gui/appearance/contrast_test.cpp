#include "gui/appearance/contrast.h"

#include <gtest/gtest.h>

namespace tavirel {
namespace {

struct RatioCase
{
    QColor first;
    QColor second;
    double ratio;
};

TEST(ContrastRatio, MatchesTheLuminanceRatioOfKnownPairs)
{
    const RatioCase cases[] = {
        {Qt::black, Qt::white, 21.0},
        {QColor(0x35, 0x35, 0x35), QColor(0x35, 0x35, 0x35), 1.0},
        {QColor(0x77, 0x77, 0x77), Qt::white, 4.48}, // the grey just short of readable
        {QColor(0xFF, 0x00, 0x00), Qt::white, 4.00},
        {QColor(0x00, 0xFF, 0x00), Qt::black, 15.30},
        {QColor(0x31, 0x6A, 0xC5), Qt::white, 5.25},
        {QColor(0xF0, 0xF0, 0xF0), Qt::white, 1.14},
    };
    for (const RatioCase &row : cases) {
        SCOPED_TRACE(row.first.name().toStdString() + " / " + row.second.name().toStdString());
        EXPECT_NEAR(contrastRatio(row.first, row.second), row.ratio, 0.01);
        EXPECT_DOUBLE_EQ(contrastRatio(row.second, row.first),
                         contrastRatio(row.first, row.second));
    }
}

struct TextCase
{
    QColor fill;
    QColor preferred;
    QColor chosen;
};

TEST(ReadableTextColour, KeepsTheColourAskedForWhileItReadsAndElseTakesBlackOrWhite)
{
    const TextCase cases[] = {
        // Kept: it reads well on the fill.
        {QColor(0xF0, 0xF0, 0xF0), Qt::black, Qt::black},
        {QColor(0xF0, 0xF0, 0xF0), QColor(0x00, 0x00, 0x80), QColor(0x00, 0x00, 0x80)},
        {QColor(0x31, 0x6A, 0xC5), Qt::white, Qt::white},
        {QColor(0x35, 0x35, 0x35), Qt::white, Qt::white},
        // A dark palette's white text on a light fill, and the other way round.
        {QColor(0xF0, 0xF0, 0xF0), Qt::white, Qt::black},
        {QColor(0x00, 0xFF, 0x00), Qt::white, Qt::black},
        {QColor(0xFF, 0xFF, 0xE1), Qt::white, Qt::black},
        {QColor(0x35, 0x35, 0x35), Qt::black, Qt::white},
        // Mid grey: black reads (4.68), white does not quite (4.48).
        {QColor(0x77, 0x77, 0x77), QColor(0x77, 0x77, 0x77), Qt::black},
    };
    for (const TextCase &row : cases) {
        SCOPED_TRACE(row.fill.name().toStdString() + " / " + row.preferred.name().toStdString());
        EXPECT_EQ(readableTextColour(row.fill, row.preferred), row.chosen);
    }
}

TEST(ReadableTextColour, ReadsOnEveryFill)
{
    // Text asked for in the fill's own colour never reads, so this is always the fallback;
    // greys and each primary and secondary hue at every level.
    const QColor hues[] = {Qt::white, Qt::red,     Qt::green, Qt::blue,
                           Qt::cyan,  Qt::magenta, Qt::yellow};
    for (const QColor &hue : hues) {
        for (int level = 0; level <= 255; ++level) {
            const QColor fill(hue.red() * level / 255, hue.green() * level / 255,
                              hue.blue() * level / 255);
            SCOPED_TRACE(fill.name().toStdString());
            EXPECT_GE(contrastRatio(fill, readableTextColour(fill, fill)), kReadableContrast);
        }
    }
}

} // namespace
} // namespace tavirel
