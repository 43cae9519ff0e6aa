// The due notes the command line lists: read from the two files without writing anything, and
// evaluated as the window's first showing evaluates them.
#include "core/common/error.h"
#include "core/notes/due_report.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QMap>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <optional>

namespace tavirel::test {
namespace {

// Each count below starts from this day. It is handed to dueReport, so the machine's own date
// plays no part: 17/06/2004 is 2 days left and 01/06/2004 is -14.
const QDate today(2004, 6, 15);

// A settings file: the lead as stored (its days and its choice), then the due dates and titles.
QByteArray settingsFile(const char *leadDays, const char *leadIndex,
                        std::initializer_list<std::pair<int, const char *>> dates,
                        std::initializer_list<std::pair<int, const char *>> titles = {})
{
    // The stored date differs from the test's day, so counting from it by mistake would show at
    // once: 15/06/2004 would be 1261 days away instead of 0.
    QByteArray bytes = "[Date du jour]\r\nDatejour=01/01/2001\r\n";
    // A null pointer leaves out the section together with its key, which is another case than a
    // key with an empty value.
    if (leadDays)
        bytes += QByteArray("[Valeur Notes]\r\nValeurEcheance=") + leadDays + "\r\n";
    bytes += "[Echeance Note]\r\n";
    // Only the listed notes get a key. An empty date still writes one, as "DatN5=" with nothing
    // after it.
    for (const auto &[k, date] : dates)
        bytes += "DatN" + QByteArray::number(k) + '=' + date + "\r\n";
    bytes += "[Titre Note]\r\n";
    // Titles go out byte for byte, so a case spells an accent as the file stores it: \xF4 is
    // expected back as ô.
    for (const auto &[k, title] : titles)
        bytes += "Titre " + QByteArray::number(k) + '=' + title + "\r\n";
    // The literal is split after \xE9 because a hex escape takes in the hex digits that follow it,
    // and the c of "cheance" is one. The choice counts from 0: 1 stands for two days, 4 for
    // thirty.
    if (leadIndex)
        bytes += QByteArray("[CONFIGURATION]\r\nRappel d'\xE9"
                            "cheance=") +
                 leadIndex + "\r\n";
    return bytes;
}

// For cases that are not about the notes file: one line that reads, so that neither a warning nor
// an error comes from it.
const QByteArray someNotes = "N1!Acheter du pain\r\n";

// What a data file is in a case: its bytes, missing, or a folder in its place (which cannot
// be read as a file, whoever runs the test).
struct DataFile
{
    // No value means no file, while a value of zero bytes means a file that exists and is empty.
    // Beside a settings file the first brings a warning and the second does not.
    std::optional<QByteArray> bytes;
    // When set, put makes a folder and does not look at the bytes.
    bool folder = false;
};
const DataFile missing{};
const DataFile folderInstead{std::nullopt, true};
DataFile file(const QByteArray &bytes)
{
    return {bytes, false};
}

// ASSERT needs a function that returns void, and it leaves only this function: the test is marked
// as failed but its caller carries on. Missing data needs no step, since each case starts in an
// empty folder.
void put(const QString &path, const DataFile &data)
{
    if (data.folder) {
        ASSERT_TRUE(QDir().mkpath(path));
    } else if (data.bytes) {
        QFile out(path);
        ASSERT_TRUE(out.open(QIODevice::WriteOnly));
        // The file is closed at the end of this block, which flushes the bytes before the caller
        // takes its first snapshot.
        out.write(*data.bytes);
    }
}

// Every name in the folder with its bytes and times, to see that nothing was written.
QMap<QString, QString> snapshot(const QString &folder)
{
    // Keyed by full path, so two snapshots are equal only when the same names exist with the same
    // contents and times.
    QMap<QString, QString> files;
    // Hidden names are listed too, and so is whatever lies inside a folder put in a file's place.
    QDirIterator it(folder, QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot,
                    QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString path = it.next();
        QFile in(path);
        // A folder does not open as a file and counts as having no bytes, but its time is still
        // compared. The time also tells a file rewritten with the very same bytes.
        const QByteArray bytes = in.open(QIODevice::ReadOnly) ? in.readAll() : QByteArray();
        files.insert(path, QString::fromLatin1(bytes.toHex()) + u' ' +
                               it.fileInfo().lastModified().toString(Qt::ISODateWithMs));
    }
    return files;
}

TEST(DueReport, DueNotesAsAShowingFindsThemAndNothingWritten)
{
    using Entries = QList<DueReportEntry>;
    // In the first case choice 1 gives two days: 17/06/2004 is 2 days off and listed, 18/06/2004
    // is 3 days off and left out. Had the stored 30 days counted, note 3 would be listed as well.
    // "16/6" takes the year of the day given and comes back as 16/06/2004.
    const struct
    {
        const char *what;
        DataFile notes;
        DataFile settings;
        // Number, title, date as written out, days left and time of day, in the order of the note
        // numbers.
        Entries due;
        QStringList warnings; // %1 is the folder
    } cases[] = {
        {"the stored choice's two days, inclusive, a past date and today's; titles as stored, "
         "\"Note k\" without one; a date typed short is written whole; one that does not read "
         "keeps no other note out",
         file(someNotes),
         // The stored days say 30: the choice, not its days, decides, as at the window's start.
         file(settingsFile("30", "1",
                           {{1, "15/06/2004"},
                            {2, "17/06/2004"},
                            {3, "18/06/2004"},
                            {4, "01/06/2004"},
                            {5, ""},
                            {6, "31/02/2004"},
                            {7, "16/6"}},
                           {{1, "Pain"}, {4, "Imp\xF4ts 50%1"}})),
         {{1, QStringLiteral("Pain"), QStringLiteral("15/06/2004"), 0, {}},
          {2, QStringLiteral("Note 2"), QStringLiteral("17/06/2004"), 2, {}},
          {4, QStringLiteral("Impôts 50%1"), QStringLiteral("01/06/2004"), -14, {}},
          {7, QStringLiteral("Note 7"), QStringLiteral("16/06/2004"), 1, {}}},
         {QStringLiteral("'31/02/2004' n'est pas une date correcte")}},
        {"thirty days: the thirtieth day is in, the thirty-first is not",
         file(someNotes),
         file(settingsFile("2", "4", {{3, "15/07/2004"}, {5, "16/07/2004"}})),
         {{3, QStringLiteral("Note 3"), QStringLiteral("15/07/2004"), 30, {}}},
         {}},
        {"no choice stored: the second, two days",
         file(someNotes),
         file(settingsFile(nullptr, nullptr, {{2, "17/06/2004"}, {3, "18/06/2004"}})),
         {{2, QStringLiteral("Note 2"), QStringLiteral("17/06/2004"), 2, {}}},
         {}},
        {"a choice outside the five: nothing is ever due",
         file(someNotes),
         file(settingsFile("2", "7", {{1, "01/01/2000"}, {2, "15/06/2004"}})),
         {},
         {}},
        {"no file at all: the very first start", missing, missing, {}, {}},
        {"no settings file beside the notes", file(someNotes), missing, {}, {}},
        {"an empty notes file",
         file(""),
         file(settingsFile("2", "1", {{1, "15/06/2004"}})),
         {{1, QStringLiteral("Note 1"), QStringLiteral("15/06/2004"), 0, {}}},
         {}},
        // A note put off stays due; a time of day is told, one that does not read is not.
        {"a note put off and times of day",
         file(someNotes),
         file(settingsFile("2", "1", {{1, "15/06/2004"}, {2, "17/06/2004"}}) +
              "[Heure Note]\r\nHeureN1=14:30\r\nHeureN2=25:00\r\n[Rappel Reporte]\r\n"
              "ReportN1=echeance\r\nEcheanceN1=15/06/2004\r\n"),
         {{1, QStringLiteral("Note 1"), QStringLiteral("15/06/2004"), 0, QStringLiteral("14:30")},
          {2, QStringLiteral("Note 2"), QStringLiteral("17/06/2004"), 2, {}}},
         {}},
        // The window tells it, and starts on empty notes with the stored due dates.
        {"a notes file missing beside the settings, told as the window tells it",
         missing,
         file(settingsFile("2", "1", {{1, "15/06/2004"}, {2, "30/02/2004"}})),
         {{1, QStringLiteral("Note 1"), QStringLiteral("15/06/2004"), 0, {}}},
         {QStringLiteral("Impossible d'ouvrir le fichier %1/Notes.not"),
          QStringLiteral("'30/02/2004' n'est pas une date correcte")}},
        {"a notes file missing beside settings that make nothing due",
         missing,
         file(settingsFile("2", "1", {{1, "20/06/2004"}})),
         {},
         {QStringLiteral("Impossible d'ouvrir le fichier %1/Notes.not")}},
        // Only a file in the usual form is read no further than its first note line.
        {"notes saved as UTF-8 with a byte-order mark",
         file("\xEF\xBB\xBFN1!caf\xC3\xA9\r\n"),
         file(settingsFile("2", "1", {{1, "15/06/2004"}})),
         {{1, QStringLiteral("Note 1"), QStringLiteral("15/06/2004"), 0, {}}},
         {}},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.what);
        // A new folder for each case, so no file is left over from the one before.
        QTemporaryDir dir;
        put(dir.filePath(QStringLiteral("Notes.not")), c.notes);
        put(dir.filePath(QStringLiteral("Tavirel.ini")), c.settings);
        // Taken after both files are in place and before the report is asked for, so a difference
        // can only come from dueReport.
        const auto before = snapshot(dir.path());

        QStringList warnings;
        // Only the warnings have %1 filled in. The title "Impôts 50%1" is compared as it stands,
        // so the report has to pass its %1 through untouched.
        for (const QString &warning : c.warnings)
            warnings << QString(warning).replace(QStringLiteral("%1"),
                                                 QDir::toNativeSeparators(dir.path()));

        const DueReport report = dueReport(dir.path(), today, frenchDateLocale());

        EXPECT_EQ(report.due, c.due);
        EXPECT_EQ(report.warnings, warnings);
        EXPECT_EQ(snapshot(dir.path()), before);
    }
}

TEST(DueReport, FilesThatDoNotReadAndALeadThatIsNoNumberAreErrors)
{
    // Settings that would make note 1 due, so that in the cases using them the error comes from
    // the notes file alone.
    const QByteArray dueToday = settingsFile("2", "1", {{1, "15/06/2004"}});
    // The first case passes the length 10 because its bytes include zeros: taken as a C string it
    // would end after three bytes. In the last case choice 9 is none of the five, so the stored
    // days are read and "deux" stops the report. Choice 7 beside days that read, in the test
    // above, gives an empty report instead.
    const struct
    {
        const char *what;
        DataFile notes;
        DataFile settings;
        // One error carries all of these, the notes file's line first. A missing notes file is a
        // mere warning beside settings that read, but joins the error's lines when the settings
        // cannot be read.
        QStringList messages; // %1 is the folder
    } cases[] = {
        {"a notes file in another encoding",
         file(QByteArray("\xFF\xFEN\x00"
                         "1\x00!\x00x\x00",
                         10)),
         file(dueToday),
         {QStringLiteral("Le fichier %1/Notes.not n'a pas été compris")}},
        {"a notes file that cannot be read",
         folderInstead,
         file(dueToday),
         {QStringLiteral("Le fichier %1/Notes.not n'a pas pu être lu")}},
        {"a settings file that cannot be read",
         file(someNotes),
         folderInstead,
         {QStringLiteral("Le fichier %1/Tavirel.ini n'a pas pu être lu")}},
        {"both, one line each",
         folderInstead,
         folderInstead,
         {QStringLiteral("Le fichier %1/Notes.not n'a pas pu être lu"),
          QStringLiteral("Le fichier %1/Tavirel.ini n'a pas pu être lu")}},
        {"notes saved as UTF-8 with a character the code page lacks, after their first line",
         file("\xEF\xBB\xBFN1!un\r\nN2!K\xC5\x91\x62\xC3\xA1nya\r\n"),
         file(dueToday),
         {QStringLiteral("Le fichier %1/Notes.not n'a pas été compris")}},
        {"a notes file missing beside a settings file that cannot be read",
         missing,
         folderInstead,
         {QStringLiteral("Impossible d'ouvrir le fichier %1/Notes.not"),
          QStringLiteral("Le fichier %1/Tavirel.ini n'a pas pu être lu")}},
        {"no choice, and stored days that are no number",
         file(someNotes),
         file(settingsFile("deux", "9", {{1, "15/06/2004"}})),
         {QStringLiteral("'deux' n'est pas une valeur entière correcte")}},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.what);
        QTemporaryDir dir;
        put(dir.filePath(QStringLiteral("Notes.not")), c.notes);
        put(dir.filePath(QStringLiteral("Tavirel.ini")), c.settings);
        const auto before = snapshot(dir.path());
        QStringList expected;
        for (const QString &message : c.messages)
            expected << QString(message).replace(QStringLiteral("%1"),
                                                 QDir::toNativeSeparators(dir.path()));

        // Caught by hand rather than with EXPECT_THROW, because the message itself is compared.
        try {
            dueReport(dir.path(), today, frenchDateLocale());
            ADD_FAILURE() << "no error";
        } catch (const Error &error) {
            // The whole list is compared, so an extra line fails as much as a lacking one.
            EXPECT_EQ(error.message().split(u'\n'), expected);
        }
        // A report that ends in an error must leave the folder untouched too.
        EXPECT_EQ(snapshot(dir.path()), before);
    }
}

TEST(DueReport, OneLineANoteWithTabsOrAsJson)
{
    DueReport report;
    // Built by hand, without files. In the text form the tab and both characters of the line break
    // in the second title each become one space, hence two spaces before "and": a raw one would
    // break the columns or the line.
    report.due = {
        {1, QStringLiteral("Pain"), QStringLiteral("15/06/2004"), 0, QStringLiteral("14:30")},
        {3,
         QStringLiteral("Tab\there\r\nand 50%1 \"quoted\""),
         QStringLiteral("01/06/2004"),
         -14,
         {}}};
    // A time of day, where a note has one, comes last.
    EXPECT_EQ(dueReportText(report),
              QStringLiteral("Note 1\tPain\t15/06/2004\t0\t14:30\n"
                             "Note 3\tTab here  and 50%1 \"quoted\"\t01/06/2004\t-14\n")
                  .toUtf8());

    const QByteArray json = dueReportJson(report);
    EXPECT_TRUE(json.endsWith("]\n"));
    // The array is a single line, so the line break in the second title has to be escaped within
    // its string.
    EXPECT_EQ(json.count('\n'), 1);
    QJsonParseError error;
    const QJsonArray notes = QJsonDocument::fromJson(json, &error).array();
    // Text that does not parse gives an empty array, so the checks stop here before they look into
    // its elements.
    ASSERT_EQ(error.error, QJsonParseError::NoError);
    ASSERT_EQ(notes.size(), 2);
    const QJsonObject third = notes.at(1).toObject();
    // toInt gives 0 for a value that is not a number, so a 3 written as a string would fail here.
    EXPECT_EQ(third.value(QStringLiteral("note")).toInt(), 3);
    // Unlike the text form, JSON gives the title back with its tab and line break intact.
    EXPECT_EQ(third.value(QStringLiteral("title")).toString(), report.due.at(1).title);
    EXPECT_EQ(third.value(QStringLiteral("due")).toString(), QStringLiteral("01/06/2004"));
    EXPECT_EQ(third.value(QStringLiteral("daysLeft")).toInt(), -14);
    EXPECT_EQ(third.keys().size(), 4); // no time: no field
    EXPECT_EQ(notes.at(0).toObject().value(QStringLiteral("time")).toString(),
              QStringLiteral("14:30"));

    // Nothing due: no line at all, and an empty array.
    EXPECT_TRUE(dueReportText(DueReport{}).isEmpty());
    // Still a complete JSON document with its line end, where the text form gives no bytes at all.
    EXPECT_EQ(dueReportJson(DueReport{}), QByteArray("[]\n"));
}

} // namespace
} // namespace tavirel::test
