/*
 * Weighs two colours by their linear light and picks black or white text when the preferred colour
 * is too faint on its fill.
 */
#include "gui/appearance/contrast.h"

#include <algorithm>
#include <cmath>

namespace tavirel {

namespace {

// One sRGB channel, 0 to 1, back to linear light.
double linear(double channel)
{
    return channel <= 0.04045 ? channel / 12.92 : std::pow((channel + 0.055) / 1.055, 2.4);
}

} // namespace

double relativeLuminance(const QColor &colour)
{
    const QColor rgb = colour.toRgb();
    return 0.2126 * linear(rgb.redF()) + 0.7152 * linear(rgb.greenF()) +
           0.0722 * linear(rgb.blueF());
}

double contrastRatio(const QColor &first, const QColor &second)
{
    // The 0.05 keeps the divisor above zero: white on black is 1.05 / 0.05 = 21.
    const double a = relativeLuminance(first) + 0.05;
    const double b = relativeLuminance(second) + 0.05;
    return std::max(a, b) / std::min(a, b);
}

QColor readableTextColour(const QColor &fill, const QColor &preferred)
{
    if (contrastRatio(fill, preferred) >= kReadableContrast)
        return preferred;
    const QColor black(Qt::black);
    const QColor white(Qt::white);
    // The two ratios meet at a luminance near 0.18, both about 4.58.
    return contrastRatio(fill, black) >= contrastRatio(fill, white) ? black : white;
}

} // namespace tavirel
