#include "gui/appearance/colour_conversion.h"

#include "core/storage/colour_value.h"

#include <array>
#include <optional>

namespace tavirel {
namespace {

struct PaletteColour
{
    QPalette::ColorGroup group;
    QPalette::ColorRole role;
};

constexpr QPalette::ColorGroup active = QPalette::Active;
constexpr QPalette::ColorGroup inactive = QPalette::Inactive;

// System colour indexes 0 to 30 and the palette entry closest to what each one painted.
// Index 25 was never used.
constexpr std::array<std::optional<PaletteColour>, 31> systemColours = {{
    PaletteColour{active, QPalette::Button},            // 0 scroll bar
    PaletteColour{active, QPalette::Window},            // 1 desktop
    PaletteColour{active, QPalette::Highlight},         // 2 active caption
    PaletteColour{inactive, QPalette::Highlight},       // 3 inactive caption
    PaletteColour{active, QPalette::Window},            // 4 menu
    PaletteColour{active, QPalette::Base},              // 5 window
    PaletteColour{active, QPalette::Shadow},            // 6 window frame
    PaletteColour{active, QPalette::WindowText},        // 7 menu text
    PaletteColour{active, QPalette::WindowText},        // 8 window text
    PaletteColour{active, QPalette::HighlightedText},   // 9 caption text
    PaletteColour{active, QPalette::Window},            // 10 active border
    PaletteColour{active, QPalette::Window},            // 11 inactive border
    PaletteColour{active, QPalette::Dark},              // 12 application workspace
    PaletteColour{active, QPalette::Highlight},         // 13 highlight
    PaletteColour{active, QPalette::HighlightedText},   // 14 highlight text
    PaletteColour{active, QPalette::Button},            // 15 button face
    PaletteColour{active, QPalette::Dark},              // 16 button shadow
    PaletteColour{QPalette::Disabled, QPalette::Text},  // 17 grey text
    PaletteColour{active, QPalette::ButtonText},        // 18 button text
    PaletteColour{inactive, QPalette::HighlightedText}, // 19 inactive caption text
    PaletteColour{active, QPalette::Light},             // 20 button highlight
    PaletteColour{active, QPalette::Shadow},            // 21 3D dark shadow
    PaletteColour{active, QPalette::Midlight},          // 22 3D light
    PaletteColour{active, QPalette::ToolTipText},       // 23 info text
    PaletteColour{active, QPalette::ToolTipBase},       // 24 info background
    std::nullopt,                                       // 25
    PaletteColour{active, QPalette::Link},              // 26 hot-tracked item
    PaletteColour{active, QPalette::Highlight},         // 27 active caption gradient
    PaletteColour{inactive, QPalette::Highlight},       // 28 inactive caption gradient
    PaletteColour{active, QPalette::Highlight},         // 29 menu highlight
    PaletteColour{active, QPalette::Window},            // 30 menu bar
}};

} // namespace

QColor toQColor(qint32 value, const QPalette &palette)
{
    if (!isSystemColour(value)) {
        const RgbParts parts = rgbParts(value);
        return QColor(parts.red, parts.green, parts.blue);
    }
    const auto index = static_cast<std::size_t>(systemColourIndex(value));
    if (index >= systemColours.size() || !systemColours[index])
        return QColor(Qt::black);
    return palette.color(systemColours[index]->group, systemColours[index]->role);
}

qint32 colourValueFromQColor(const QColor &colour)
{
    if (!colour.isValid())
        return colourValueFromRgb(0, 0, 0);
    const QColor rgb = colour.toRgb();
    return colourValueFromRgb(rgb.red(), rgb.green(), rgb.blue());
}

} // namespace tavirel
