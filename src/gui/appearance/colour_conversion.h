#pragma once

#include <QColor>
#include <QPalette>

namespace tavirel {

// A stored colour value as a colour on screen. System colours come from the palette, by the
// nearest role: 15 (button face) is Button, 8 (window text) is WindowText; the full table is
// in the source. An index with no counterpart gives black, as the platform gave 0 for it.
QColor toQColor(qint32 value, const QPalette &palette);

// A colour as the value to store: always a plain colour (the dialogs give no system colours);
// alpha is dropped and an invalid colour is stored as black.
qint32 colourValueFromQColor(const QColor &colour);

} // namespace tavirel
