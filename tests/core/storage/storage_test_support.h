#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>

#include <functional>
#include <vector>

namespace tavirel::testing {

QByteArray fileBytes(const QString &path);
void writeBytes(const QString &path, const QByteArray &bytes);
// Names in a folder, hidden ones included, sorted.
QStringList folderEntries(const QString &folder);
// Permission bits of a file, not following a final symbolic link.
unsigned permissionBits(const QString &path);

// A small tmpfs mounted on a fresh temporary folder and unmounted again. Mounting needs
// root; mounted() is false where it is not permitted, and the test should then skip.
class ScratchMount final
{
public:
    explicit ScratchMount(const char *size = "64k");
    ~ScratchMount();
    Q_DISABLE_COPY_MOVE(ScratchMount)

    bool mounted() const { return m_mounted; }
    QString path() const { return m_folder.path(); }
    QString filePath(const QString &name) const { return m_folder.filePath(name); }

    // No write gets through afterwards, not even root's.
    bool remountReadOnly();
    // Takes every free block with one file named "filler".
    void fillUp();

private:
    QTemporaryDir m_folder;
    bool m_mounted = false;
};

// Marks a file immutable (even root may then neither replace nor change it) and clears the
// mark again on destruction. active() is false where the mark cannot be set.
class ImmutableMark final
{
public:
    explicit ImmutableMark(const QString &path);
    ~ImmutableMark();
    Q_DISABLE_COPY_MOVE(ImmutableMark)

    bool active() const { return m_active; }

private:
    QString m_path;
    bool m_active = false;
};

// The user id the unprivileged runs take ("nobody").
inline constexpr unsigned unprivilegedId = 65534;

// Runs work as an ordinary user: in a child process that drops to "nobody" when the tests
// run as root (a member of the groups given, besides its own), in this process otherwise.
// Returns work's result, or -1 when the child could not run it.
int runUnprivileged(const std::function<int()> &work, const std::vector<unsigned> &groups = {});

} // namespace tavirel::testing
