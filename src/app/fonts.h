#pragma once

#include <QString>
#include <QStringList>

namespace tavirel {

// The layouts name classic Windows faces (MS Sans Serif, Courier New, Tahoma...). Maps those
// the system lacks to the closest installed ones, and registers the Tahoma that Wine ships
// outside fontconfig's path when it is there. Call once, after the application object exists and
// before any window.
void installFontSubstitutions();

// Same, with the folder to look for tahoma.ttf and tahomabd.ttf in; returns the font files
// registered from it.
QStringList installFontSubstitutions(const QString &tahomaFolder);

} // namespace tavirel
