#include "core/storage/data_folder.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace tavirel {
namespace {

// Each case lays out a prefix in a temporary folder: the program in <prefix>/<folder>, the
// chime's folder share/tavirel beside it when the case says so, and the files it holds.
TEST(DataFolder, FollowsWhereTheProgramRunsFrom)
{
    enum Choice
    {
        Beside,
        UserData
    };
    struct Case
    {
        const char *name;
        const char *folder;      // the program's folder, under the prefix
        bool installedLayout;    // share/tavirel beside it
        bool builtForThisPrefix; // the build installs into <prefix>/bin
        bool writable;
        const char *holds; // a data file already there, or nothing
        Choice expected;
    };
    const Case cases[] = {
        {"portable folder with notes", "tavirel", false, false, true, "Notes.not", Beside},
        {"portable folder with settings only", "tavirel", false, false, true, "Tavirel.ini",
         Beside},
        {"writable folder, first start", "tavirel", false, false, true, nullptr, Beside},
        {"a bin/ folder of the user's own", "bin", false, false, true, nullptr, Beside},
        {"read-only folder, first start", "tavirel", false, false, false, nullptr, UserData},
        {"read-only folder that holds notes", "tavirel", false, false, false, "Notes.not", Beside},
        {"installed bin/, not writable", "bin", true, true, false, nullptr, UserData},
        {"installed bin/, writable (root)", "bin", false, true, true, nullptr, UserData},
        {"installed under another prefix", "bin", true, false, true, nullptr, UserData},
        {"installed bin/ that holds settings", "bin", true, true, true, "Tavirel.ini", Beside},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        QTemporaryDir prefix;
        ASSERT_TRUE(prefix.isValid());
        const QDir root(prefix.path());
        ASSERT_TRUE(root.mkpath(QString::fromLatin1(c.folder)));
        if (c.installedLayout) {
            ASSERT_TRUE(root.mkpath(QStringLiteral("share/tavirel")));
        }
        const QString programFolder = root.filePath(QString::fromLatin1(c.folder));
        if (c.holds != nullptr) {
            QFile file(QDir(programFolder).filePath(QString::fromLatin1(c.holds)));
            ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        }
        const QString userData = root.filePath(QStringLiteral("home/.local/share/Tavirel"));
        DataFolderPlaces places;
        places.programFolder = programFolder;
        // Spelt with a detour, as a prefix may be: the same folder all the same.
        places.installedBinFolder = c.builtForThisPrefix
                                        ? root.filePath(QStringLiteral("share/../bin"))
                                        : QStringLiteral("/usr/local/bin");
        places.programFolderWritable = c.writable;
        places.userDataFolder = userData;

        EXPECT_EQ(chooseDataFolder(places), c.expected == Beside ? programFolder : userData);
        // Choosing touches nothing: the user's folder waits for the first save.
        EXPECT_FALSE(QDir(userData).exists());
    }
}

} // namespace
} // namespace tavirel
