#pragma once

#include <QIcon>
#include <QPixmap>
#include <QString>

namespace tavirel {

// The program's pictures, PNG files among its resources (":/pictures/aide.png"). They are read
// with their format named: Qt's own PNG reader takes them at once, where a picture named in a
// window's layout would first have every image plugin loaded, to ask whether one of them reads
// PNG instead.
QPixmap picture(const QString &path);
QIcon pictureIcon(const QString &path);
// The program's own icon, at the sizes desktops ask for.
QIcon programIcon();

} // namespace tavirel
