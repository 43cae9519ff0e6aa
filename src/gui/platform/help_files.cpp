/*
 * Tries the help names in order through the shell, with the built-in guide as last resort.
 */
#include "gui/platform/help_files.h"

#include "gui/platform/services.h"

#include <QDir>
#include <QFileInfo>
#include <QUrl>

namespace tavirel {

void openHelp(Shell &shell, const QString &folder, std::initializer_list<QString> names,
              QWidget *owner)
{
    for (const QString &name : names) {
        const QString path = QDir(folder).absoluteFilePath(name);
        // A folder bearing that name fails isFile(), so the next name is tried.
        if (QFileInfo(path).isFile()) {
            shell.openUrl(QUrl::fromLocalFile(path));
            return;
        }
    }
    shell.showGuide(owner);
}

} // namespace tavirel
