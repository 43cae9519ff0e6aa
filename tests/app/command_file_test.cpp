// Where the program is when the system cannot say (no /proc): the command looked up as a shell
// looks it up, and the window part loaded only from where nobody else may have put one.
#include "app/command_line.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace tavirel {
namespace {

class CommandFileTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(m_root.isValid());
        m_base = QFileInfo(m_root.path()).canonicalFilePath(); // as the lookup gives paths
    }

    QString path(const QString &relative) const { return m_base + u'/' + relative; }
    // A file at a path under the test's folder, its folders made, executable or not.
    void put(const QString &relative, bool executable = true) const
    {
        const QString file = path(relative);
        ASSERT_TRUE(QDir().mkpath(QFileInfo(file).absolutePath()));
        QFile out(file);
        ASSERT_TRUE(out.open(QIODevice::WriteOnly));
        out.write("#!/bin/sh\n");
        out.close();
        QFile::Permissions permissions = QFile::ReadOwner | QFile::WriteOwner;
        if (executable)
            permissions |= QFile::ExeOwner;
        ASSERT_TRUE(QFile::setPermissions(file, permissions));
    }

    QTemporaryDir m_root;
    QString m_base;
};

TEST_F(CommandFileTest, ABareNameIsLookedUpAlongThePathAsAShellDoes)
{
    put(QStringLiteral("work/tavirel"));
    put(QStringLiteral("usr/bin/tavirel"));
    put(QStringLiteral("text/tavirel"), false);
    ASSERT_TRUE(QDir().mkpath(path(QStringLiteral("folder/tavirel"))));
    put(QStringLiteral("opt/tavirel/bin/tavirel"));
    ASSERT_TRUE(QDir().mkpath(path(QStringLiteral("links"))));
    ASSERT_TRUE(QFile::link(path(QStringLiteral("opt/tavirel/bin/tavirel")),
                            path(QStringLiteral("links/tavirel"))));
    const QString work = path(QStringLiteral("work"));
    const QString usrBin = path(QStringLiteral("usr/bin"));
    const QString bin = path(QStringLiteral("usr/bin/tavirel"));
    const struct
    {
        const char *what;
        QString command;
        QString searchPath;
        CommandFile found;
    } cases[] = {
        {"the first entry that has it",
         QStringLiteral("tavirel"),
         path(QStringLiteral("nowhere")) + u':' + usrBin + u':' + work,
         {bin, true}},
        {"a file that may not be run, a folder of that name: passed over",
         QStringLiteral("tavirel"),
         path(QStringLiteral("text")) + u':' + path(QStringLiteral("folder")) + u':' + usrBin,
         {bin, true}},
        {"an empty entry is the current folder",
         QStringLiteral("tavirel"),
         u':' + usrBin,
         {work + QStringLiteral("/tavirel"), true}},
        {"so is an empty entry at the end",
         QStringLiteral("tavirel"),
         path(QStringLiteral("nowhere")) + u':',
         {work + QStringLiteral("/tavirel"), true}},
        {"and \".\"",
         QStringLiteral("tavirel"),
         QStringLiteral(".:") + usrBin,
         {work + QStringLiteral("/tavirel"), true}},
        {"a relative entry, from the current folder",
         QStringLiteral("tavirel"),
         QStringLiteral("../usr/bin"),
         {bin, true}},
        {"a link, resolved",
         QStringLiteral("tavirel"),
         path(QStringLiteral("links")),
         {path(QStringLiteral("opt/tavirel/bin/tavirel")), true}},
        {"nowhere along the path", QStringLiteral("tavirel"), path(QStringLiteral("text")), {}},
        // A command with a slash is where it says, whatever the path holds.
        {"a command with a slash", bin, work, {bin, false}},
        {"a relative one", QStringLiteral("../usr/bin/tavirel"), work, {bin, false}},
        {"one in the current folder",
         QStringLiteral("./tavirel"),
         usrBin,
         {work + QStringLiteral("/tavirel"), false}},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.what);
        const CommandFile found = commandFile(c.command, c.searchPath, work);
        EXPECT_EQ(found.path, c.found.path);
        EXPECT_EQ(found.foundAlongPath, c.found.foundAlongPath);
    }
}

TEST_F(CommandFileTest, AProgramFoundAlongThePathLoadsOnlyTheInstallsOwnWindowPart)
{
    put(QStringLiteral("prefix/bin/tavirel"));
    put(QStringLiteral("prefix/lib/tavirel/tavirel-window.so"));
    put(QStringLiteral("work/tavirel"));
    put(QStringLiteral("work/tavirel-window.so")); // put there by anyone
    ASSERT_TRUE(QFile::link(path(QStringLiteral("prefix")), path(QStringLiteral("link"))));
    const QString prefix = path(QStringLiteral("prefix"));
    const QString own = prefix + QStringLiteral("/lib/tavirel");
    const QString work = path(QStringLiteral("work"));
    const QString ownModule = own + QStringLiteral("/tavirel-window.so");
    const struct
    {
        const char *what;
        QString programFolder;
        bool foundAlongPath;
        QString installedModuleFolder;
        QStringList files;
    } cases[] = {
        {"the system said where the program is: beside it, then the installed layout",
         work,
         false,
         own,
         {work + QStringLiteral("/tavirel-window.so"),
          path(QStringLiteral("lib/tavirel/tavirel-window.so"))}},
        {"found along the path in a folder of anyone's: none", work, true, own, {}},
        {"found along the path in the install's bin/",
         prefix + QStringLiteral("/bin"),
         true,
         own,
         {ownModule}},
        {"the install's folder named through a link",
         prefix + QStringLiteral("/bin"),
         true,
         path(QStringLiteral("link/lib/tavirel")),
         {ownModule}},
        {"no install's folder",
         prefix + QStringLiteral("/bin"),
         true,
         path(QStringLiteral("nowhere/lib/tavirel")),
         {}},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(windowModuleFiles(c.programFolder, c.foundAlongPath, c.installedModuleFolder),
                  c.files);
    }
}

} // namespace
} // namespace tavirel
