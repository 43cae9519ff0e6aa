#include "gui/appearance/pictures.h"

#include <QImageReader>

namespace tavirel {

QPixmap picture(const QString &path)
{
    QImageReader reader(path, QByteArrayLiteral("png"));
    reader.setAutoDetectImageFormat(false);
    return QPixmap::fromImage(reader.read());
}

QIcon pictureIcon(const QString &path)
{
    return QIcon(picture(path));
}

QIcon programIcon()
{
    QIcon icon;
    for (const char *size : {"16", "32", "48"})
        icon.addPixmap(picture(QStringLiteral(":/icons/tavirel-%1.png").arg(QLatin1String(size))));
    return icon;
}

} // namespace tavirel
