#pragma once

#include <QString>

namespace tavirel {

// What the file system says of a file, to tell cheaply whether it is still the file a run
// last read or wrote: another program that replaces it (a sync tool renames a new file over
// it, an editor saves) changes its identity, its size or its modification time, and anything
// that writes into it changes its change time, which no tool can set back (`cp -p`, `rsync -t`
// and `touch -d` set the modification time only). A link is followed: the stamp is its
// target's.
struct FileStamp
{
    // A plain file is there; a folder or anything else at the path counts as no file.
    bool exists = false;
    quint64 device = 0;
    quint64 inode = 0;
    qint64 size = 0;
    qint64 modifiedNanoseconds = 0;
    qint64 changedNanoseconds = 0;
    friend bool operator==(const FileStamp &, const FileStamp &) = default;
};

FileStamp stampOf(const QString &path);

// The same file with the same size and modification time: what a rename leaves of a stamp,
// since renaming a file sets its change time.
bool sameFileAndTime(const FileStamp &a, const FileStamp &b);

// The file system's time on this machine, in nanoseconds since 1970, as file times count.
qint64 fileSystemNow();

// A file's stamp as a run last saw it, and whether an edit made after that look is certain to
// change it. File times go in steps (two seconds on FAT, a clock tick elsewhere): a file
// written within a step of the look can be written again within the same step, keeping every
// time and the size, and only its contents tell.
class SeenStamp final
{
public:
    SeenStamp() = default;
    // The stamp as seen at lookedAt (fileSystemNow()'s count); step is the file system's time
    // step for that file (timeStepOf).
    SeenStamp(const FileStamp &stamp, qint64 lookedAt, qint64 step);

    // Seen now, at path.
    static SeenStamp look(const QString &path);

    const FileStamp &stamp() const { return m_stamp; }
    // Whether a file with stamp `now` is, for certain, the file seen: the same stamp, seen
    // late enough for any later edit to show. A file renamed since (which sets its change
    // time) is judged by its identity, size and modification time.
    bool certainlyHolds(const FileStamp &now, bool renamedSince = false) const;

private:
    FileStamp m_stamp;
    bool m_certain = false;
};

// The step in which the file system holding path counts file times, in nanoseconds: two
// seconds where it may be FAT, a network share or anything not known to count finer.
qint64 timeStepOf(const QString &path);

} // namespace tavirel
