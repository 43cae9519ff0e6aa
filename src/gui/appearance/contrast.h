#pragma once

#include <QColor>

namespace tavirel {

// How far apart two colours are to the eye, as the ratio of their relative luminances
// (each plus 0.05, the lighter over the darker): 1 for equal colours, 21 for black on white.
// Text reads well from 4.5 up.
inline constexpr double kReadableContrast = 4.5;

// Relative luminance of an sRGB colour, 0 for black to 1 for white.
double relativeLuminance(const QColor &colour);
double contrastRatio(const QColor &first, const QColor &second);

// The colour to write on `fill`: `preferred` when it reads well there, otherwise black or
// white, whichever stands out more (one of them always reaches the readable ratio). Lets text
// that follows the palette stay legible on a background the layout fixes.
QColor readableTextColour(const QColor &fill, const QColor &preferred);

} // namespace tavirel
