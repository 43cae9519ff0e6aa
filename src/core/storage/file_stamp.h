#pragma once

#include <QString>

namespace tavirel {

// What the file system says of a file, to tell cheaply whether it is still the file a run
// last read or wrote: another program that replaces it (a sync tool renames a new file over
// it, an editor saves) changes its identity, its size or its modification time. A link is
// followed: the stamp is its target's.
struct FileStamp
{
    // A plain file is there; a folder or anything else at the path counts as no file.
    bool exists = false;
    quint64 device = 0;
    quint64 inode = 0;
    qint64 size = 0;
    qint64 modifiedNanoseconds = 0;
    friend bool operator==(const FileStamp &, const FileStamp &) = default;
};

FileStamp stampOf(const QString &path);

} // namespace tavirel
