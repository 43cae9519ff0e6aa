#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QString>
#include <QStringList>

#include <functional>
#include <optional>
#include <span>

namespace tavirel {

// How a whole-file save ended. The callers raise their own messages: "cannot create"
// covers a file or folder we may not write (the old file was never touched), "cannot
// write" a failure while the new contents were being stored (a full disk, for instance).
// "Other version": the file in the path's place was not the one the caller meant to replace
// (see ReplacedVersionCheck); it is there still, and the new contents were not saved.
enum class SaveResult
{
    Saved,
    CannotCreate,
    CannotWrite,
    OtherVersion
};

// Whether the file at the given path is the version the caller means to replace: the one it
// last read or wrote. Asked at the very moment of the replace, of the file that it displaced.
using ReplacedVersionCheck = std::function<bool(const QString &path)>;

// Replaces the file at path with contents, whole or not at all: the bytes go to a file in
// the same folder that has no name yet, each write is checked for its full size and the data
// is synced; only then does the file get a temporary name, which is renamed over the old
// file. On failure the old file is left as it was and no temporary file remains. Where the
// file system cannot make a nameless file, or the file cannot be named through /proc (a
// sandbox's restricted /proc), the bytes are written under a temporary name ending in
// ".part", renamed without it once they are whole.
//
// A save cut short (the program killed, the machine stopped) can still leave its temporary
// file: ".Notes.not.tavirel-XXXXXX" for "Notes.not", with ".part" after it while the bytes
// were incomplete. The next start sorts them out with removeLeftoverSaves (through
// keepInterruptedSaves, which gives the ones worth keeping a visible name).
//
// The old file's permission bits (and, when we may, its owner, or else its group) carry
// over to the new one; a file system that refuses them does not stop the save. A path that
// is a symbolic link saves into the file the link names and leaves the link in place. An
// existing file that we may not write, or that is no regular file, is refused as "cannot
// create", as opening it for writing would have been.
//
// A copy the program keeps for itself (a backup) is replaced even when it is read-only:
// what counts there is that its folder lets us replace it, as for any other file of ours.
//
// A file that other programs may replace too (a sync tool, an editor) is saved with a check:
// the new file and the old one then trade places in one step, so that whatever stood at the
// path at that moment, even a version that arrived while the new contents were being synced,
// comes out under the temporary name and is looked at. When the check does not know it, it is
// put back in its place and the save ends with OtherVersion. Where the file system cannot
// trade two files, the check looks at the file just before the rename instead.
enum class ReadOnlyFile
{
    Refuse,
    Replace
};
[[nodiscard]] SaveResult saveWholeFile(const QString &path, QByteArrayView contents,
                                       ReadOnlyFile readOnly = ReadOnlyFile::Refuse,
                                       const ReplacedVersionCheck &check = {});
// The same for contents in pieces, written one after the other: large contents need not be
// joined into one copy first.
[[nodiscard]] SaveResult saveWholeFile(const QString &path, std::span<const QByteArrayView> pieces,
                                       ReadOnlyFile readOnly = ReadOnlyFile::Refuse,
                                       const ReplacedVersionCheck &check = {});

// Tests widen the moment between the sync of the new contents and the replace, where a slow
// disk leaves the widest gap, to write another version into it: the hook runs there, with the
// path about to be replaced. Nothing runs there otherwise.
void setBeforeReplaceHook(std::function<void(const QString &path)> hook);

// How saving a file where nothing is yet ended.
enum class NewFile
{
    Saved,
    // Something is at the path (a link whose target is gone included), or came meanwhile.
    Taken,
    CannotCreate,
    CannotWrite
};

// Stores contents whole at path only if nothing is there, never replacing what is: as
// saveWholeFile, from the nameless file to the temporary name, but the last step gives the
// file its name only if that name is still free, in one step, so that a file appearing
// meanwhile is not replaced either. A save cut short leaves what saveWholeFile leaves.
[[nodiscard]] NewFile saveNewFile(const QString &path, QByteArrayView contents);

// Gives the file named `from` the name `to` unless something is there already: a rename that
// does not replace or, where the file system cannot do that, a second link, which never
// replaces either (then `linked` is set and `from` still names the file). Returns 0, or the
// errno of the failure (EEXIST when `to` is taken). Nothing is synced.
int nameWithoutReplacing(const QByteArray &from, const QByteArray &to, bool &linked);

// Makes a rename in folder durable. The renamed file is in place by then and a failure here
// cannot be undone, so it is not reported.
void syncFolder(const QString &folder);

// The temporary files that saves of path cut short have left beside the file (beside the
// file a symbolic link at path names), in name order.
QStringList leftoverSaves(const QString &path);

// The files in folder whose names isFileName accepts and of which saves cut short have left
// temporary files, each once, in name order. The files themselves need not exist.
QStringList filesWithLeftoverSaves(const QString &folder,
                                   const std::function<bool(QStringView)> &isFileName);

// Removes the leftovers of saves of path that hold nothing to lose: incomplete ones, and
// complete ones that are no newer than the file or hold the same bytes. Gives back the ones
// it keeps: complete saves newer than the file (or the file is gone), which hold what the
// user was saving when the save was cut short, so the user must be told where they are.
QStringList removeLeftoverSaves(const QString &path);

// The bytes of the regular file at path; nothing when it is missing, unreadable, a folder,
// a device or a pipe.
std::optional<QByteArray> readWholeFile(const QString &path);

} // namespace tavirel
