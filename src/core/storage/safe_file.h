#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QString>

#include <optional>

namespace tavirel {

// How a whole-file save ended. The callers raise their own messages: "cannot create"
// covers a file or folder we may not write (the old file was never touched), "cannot
// write" a failure while the new contents were being stored (a full disk, for instance).
enum class SaveResult
{
    Saved,
    CannotCreate,
    CannotWrite
};

// Replaces the file at path with contents, whole or not at all: the bytes go to a temporary
// file in the same folder, each write is checked for its full size and the data is synced
// before the temporary file is renamed over the old one. On failure the old file is left as
// it was and no temporary file remains.
//
// The old file's permission bits (and, when we may, its owner) carry over to the new one. A
// path that is a symbolic link saves into the file the link names and leaves the link in
// place. An existing file that we may not write, or that is no regular file, is refused as
// "cannot create", as opening it for writing would have been.
[[nodiscard]] SaveResult saveWholeFile(const QString &path, QByteArrayView contents);

// The bytes of the regular file at path; nothing when it is missing, unreadable, a folder,
// a device or a pipe.
std::optional<QByteArray> readWholeFile(const QString &path);

} // namespace tavirel
