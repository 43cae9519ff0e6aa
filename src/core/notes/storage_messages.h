#pragma once

#include <QCoreApplication>
#include <QString>

namespace tavirel {

// What the user is told when a data file will not be saved over, at start-up or when another
// program left it so.
inline QString notUnderstoodMessage(const QString &path)
{
    return QCoreApplication::translate(
               "NotesStorage", "Le fichier %1 n'a pas été compris : il ne sera pas remplacé")
        .arg(path);
}

inline QString notReadMessage(const QString &path)
{
    return QCoreApplication::translate("NotesStorage",
                                       "Le fichier %1 n'a pas pu être lu : il ne sera pas remplacé")
        .arg(path);
}

} // namespace tavirel
