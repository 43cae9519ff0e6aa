// Start-up from the two files, the seven slots, and saving at close.
#include "main_window_fixture.h"

#include "gui/controls/page_control.h"
#include "gui/controls/radio_group.h"
#include "gui/dateedit/quick_date_edit.h"
#include "ui_main_window.h"

#include <QApplication>
#include <QFile>
#include <QFileInfo>
#include <QKeyEvent>
#include <QPlainTextEdit>
#include <QTest>
#include <gtest/gtest.h>
#include <sys/stat.h>

namespace tavirel::test {
namespace {

const QString kNotes = QStringLiteral("Notes.not");

// Types text as a keyboard would, any character included (QTest knows ASCII keys only).
void type(QWidget *widget, const QString &text)
{
    for (const QChar c : text) {
        QKeyEvent press(QEvent::KeyPress, Qt::Key_unknown, Qt::NoModifier, QString(c));
        QApplication::sendEvent(widget, &press);
        QKeyEvent release(QEvent::KeyRelease, Qt::Key_unknown, Qt::NoModifier, QString(c));
        QApplication::sendEvent(widget, &release);
    }
}
const QString kSettings = QStringLiteral("Tavirel.ini");

// Settings as stored on disk (Windows-1252, CR LF).
QByteArray settingsFile(const QByteArray &colour = "255", const QByteArray &leadIndex = "4")
{
    return QByteArray("[Date du jour]\r\nDatejour=01/06/2004\r\n"
                      "\r\n[Valeur Notes]\r\nValeurEcheance=30\r\n"
                      "\r\n[OPTIONS NOTES]\r\nCouleur du Fond=") +
           colour +
           "\r\nPolice de caract\xE9res=Arial\r\n"
           "Couleur de la Police de caract\xE9res=128\r\n"
           "Taille de la Police de caract\xE9res=12\r\n"
           "\r\n[Echeance Note]\r\nDatN1=20/06/2004\r\nDatN2=25/06/2004\r\nDatN3=30/06/2004\r\n"
           "DatN4=05/07/2004\r\nDatN5=10/07/2004\r\nDatN6=15/07/2004\r\nDatN7=20/07/2004\r\n"
           "\r\n[Titre Note]\r\nTitre 1=Caf\xE9\r\nTitre 2=Un titre bien trop long\r\nTitre 3=\r\n"
           "Titre 4=Quatre\r\nTitre 5=Cinq\r\nTitre 6=Six\r\nTitre 7=Sept\r\n"
           "\r\n[CONFIGURATION]\r\nRappel d'\xE9"
           "cheance=" +
           leadIndex + "\r\n";
}

const QByteArray kInterleavedNotes =
    "N1!premi\xE8re\r\nN2!deux\r\nN1!troisi\xE8me ! avec\r\nn1!ignor\xE9\r\nN3!\r\n";

TEST(MainWindowStart, ReadsEveryStoredValueIntoItsControl)
{
    MainWindowFixture f;
    f.writeFile(kNotes, kInterleavedNotes);
    f.writeFile(kSettings, settingsFile());
    TForm1 &form = f.start();
    Ui::TForm1 &ui = form.controls();

    EXPECT_EQ(form.Titre(1)->text(), QStringLiteral("Café"));
    EXPECT_EQ(form.TabSheet(1)->windowTitle(), QStringLiteral("Café"));
    // A stored title longer than 12 characters is shown whole.
    EXPECT_EQ(form.Titre(2)->text(), QStringLiteral("Un titre bien trop long"));
    EXPECT_EQ(form.TabSheet(2)->windowTitle(), QStringLiteral("Un titre bien trop long"));
    // An empty stored title is no change: the tab keeps its layout caption.
    EXPECT_EQ(form.TabSheet(3)->windowTitle(), QStringLiteral("Note3"));
    EXPECT_EQ(form.DatN(4)->text(), QStringLiteral("05/07/2004"));
    EXPECT_EQ(ui.Datejour->text(), QStringLiteral("01/06/2004"));

    EXPECT_EQ(form.bodyLines(1),
              (QStringList{QStringLiteral("première"), QStringLiteral("troisième ! avec")}));
    EXPECT_EQ(form.bodyLines(2), QStringList{QStringLiteral("deux")});
    EXPECT_EQ(form.bodyLines(3), QStringList{QString()});
    EXPECT_TRUE(form.bodyLines(4).isEmpty());

    // The print choice shows the titles; item 7 stays.
    EXPECT_EQ(ui.RadioGroup2->items().at(0), QStringLiteral("Café"));
    EXPECT_EQ(ui.RadioGroup2->items().at(2), QString());
    EXPECT_EQ(ui.RadioGroup2->items().at(7), QStringLiteral("Toutes les Notes"));

    EXPECT_EQ(ui.RadioGroup1->itemIndex(), 4);
    EXPECT_EQ(ui.Edval->text(), QStringLiteral("30"));
    EXPECT_EQ(ui.Edrappel->text(), QStringLiteral(" Rappel d'écheance 30 jours avant"));

    for (int k = 1; k <= noteCount; ++k) {
        const QPlainTextEdit *memo = form.Memo(k);
        EXPECT_EQ(memo->palette().color(QPalette::Base), QColor(255, 0, 0)) << k;
        EXPECT_EQ(memo->palette().color(QPalette::Text), QColor(128, 0, 0)) << k;
        EXPECT_EQ(memo->font().family(), QStringLiteral("Arial")) << k;
        EXPECT_EQ(memo->font().pointSize(), 12) << k;
        EXPECT_TRUE(memo->font().bold()) << k;
    }
    EXPECT_EQ(f.fakes.log.events(), QStringList{QStringLiteral("tray: add")});
    // The about page comes first, with no note tab marked.
    EXPECT_EQ(ui.PageControl1->activePage(), ui.TabSheet9);
}

TEST(MainWindowStart, ColourValuesReadInEveryIntegerForm)
{
    for (const QByteArray &colour :
         {QByteArray("255"), QByteArray("$FF"), QByteArray("0xFF"), QByteArray("0X0000ff")}) {
        MainWindowFixture f;
        f.writeFile(kNotes, {});
        f.writeFile(kSettings, settingsFile(colour));
        TForm1 &form = f.start();
        EXPECT_EQ(form.noteColour(), 255) << colour.constData();
        EXPECT_EQ(form.Memo(5)->palette().color(QPalette::Base), QColor(255, 0, 0))
            << colour.constData();
    }
}

TEST(MainWindowStart, LeadIndexOutsideTheChoicesLeavesNoneChosen)
{
    struct Case
    {
        QByteArray stored;
        int index;
        const char *edval;
        const char *caption;
    };
    const Case cases[] = {
        {"4", 4, "30", " Rappel d'écheance 30 jours avant"},
        {"0", 0, "1", " Rappel d'écheance 1 jour avant"},
        {"7", -1, "30", "Rappel d'écheance : "}, // the stored lead text stays
        {"-1", -1, "30", "Rappel d'écheance : "},
        {"deux", 1, "2", " Rappel d'écheance 2 jours avant"}, // not a number: the default
    };
    for (const Case &c : cases) {
        MainWindowFixture f;
        f.writeFile(kNotes, {});
        f.writeFile(kSettings, settingsFile("255", c.stored));
        TForm1 &form = f.start();
        EXPECT_EQ(form.controls().RadioGroup1->itemIndex(), c.index) << c.stored.constData();
        EXPECT_EQ(form.controls().Edval->text(), QString::fromUtf8(c.edval))
            << c.stored.constData();
        EXPECT_EQ(form.controls().Edrappel->text(), QString::fromUtf8(c.caption))
            << c.stored.constData();
    }
}

TEST(MainWindowStart, WithoutSettingsFileTakesTheDefaults)
{
    MainWindowFixture f;
    f.writeFile(kNotes, "N1!une note\r\n");
    TForm1 &form = f.start();
    Ui::TForm1 &ui = form.controls();
    for (int k = 1; k <= noteCount; ++k) {
        EXPECT_EQ(form.Titre(k)->text(), QString()) << k;
        EXPECT_EQ(form.TabSheet(k)->windowTitle(), QStringLiteral("Note%1").arg(k)) << k;
        EXPECT_EQ(form.DatN(k)->text(), QString()) << k;
        EXPECT_EQ(form.Memo(k)->font().family(), QStringLiteral("MS Sans Serif")) << k;
        EXPECT_EQ(form.Memo(k)->font().pointSize(), 8) << k;
        EXPECT_TRUE(form.Memo(k)->font().bold()) << k;
        EXPECT_EQ(form.Memo(k)->palette().color(QPalette::Base),
                  form.palette().color(QPalette::Button))
            << k;
    }
    EXPECT_EQ(ui.RadioGroup1->itemIndex(), 1);
    EXPECT_EQ(ui.Edval->text(), QStringLiteral("2"));
    EXPECT_EQ(ui.Edrappel->text(), QStringLiteral(" Rappel d'écheance 2 jours avant"));
    EXPECT_EQ(form.bodyLines(1), QStringList{QStringLiteral("une note")});
    EXPECT_TRUE(f.fakes.log.matching(QStringLiteral("error")).isEmpty());
}

// The very first start: no box, the defaults and empty notes, and closing creates both files.
TEST(MainWindowStart, WithoutEitherFileStartsQuietlyAndTheFirstSaveCreatesBoth)
{
    MainWindowFixture f;
    TForm1 &form = f.start();
    EXPECT_EQ(f.fakes.log.events(), QStringList{QStringLiteral("tray: add")});
    EXPECT_EQ(form.controls().RadioGroup1->itemIndex(), 1);
    for (int k = 1; k <= noteCount; ++k) {
        EXPECT_TRUE(form.bodyLines(k).isEmpty()) << k;
        EXPECT_TRUE(form.DatN(k)->text().isEmpty()) << k;
    }
    form.Memo(2)->setPlainText(QStringLiteral("première"));

    ASSERT_TRUE(form.FormClose());
    EXPECT_EQ(f.readFile(kNotes), QByteArray("N2!premi\xE8re\r\n"));
    const QByteArray settings = f.readFile(kSettings);
    EXPECT_TRUE(settings.contains("DatN1=\r\n")) << settings.constData();
    EXPECT_TRUE(settings.contains("Rappel d'\xE9"
                                  "cheance=1\r\n"))
        << settings.constData();
}

// Settings without their notes file: the notes may have been moved or deleted, so it is
// reported; the settings are read all the same, so the next save keeps them.
TEST(MainWindowStart, WithoutNotesFileReportsItAndGoesOn)
{
    MainWindowFixture f;
    f.writeFile(kSettings, settingsFile());
    TForm1 &form = f.start();
    EXPECT_EQ(f.fakes.log.events(),
              (QStringList{QStringLiteral("error: Impossible d'ouvrir le fichier ") +
                               f.path(kNotes) + QStringLiteral("."),
                           QStringLiteral("tray: add")}));
    EXPECT_EQ(form.Titre(1)->text(), QStringLiteral("Café"));
    EXPECT_EQ(form.controls().RadioGroup1->itemIndex(), 4);
    for (int k = 1; k <= noteCount; ++k)
        EXPECT_TRUE(form.bodyLines(k).isEmpty());

    ASSERT_TRUE(form.FormClose());
    EXPECT_EQ(f.readFile(kSettings), settingsFile());
}

TEST(MainWindowStart, FilesOfAnyContentStartWithoutACrash)
{
    QByteArray garbage;
    for (int i = 0; i < 70000; ++i)
        garbage.append(static_cast<char>((i * 7919 + i / 3) % 256));
    for (const QByteArray &content : {garbage, QByteArray(1 << 20, 'N'), QByteArray("N1!\0\0x", 6),
                                      QByteArray("\r\r\r[\r=\r")}) {
        MainWindowFixture f;
        f.writeFile(kNotes, content);
        f.writeFile(kSettings, content);
        TForm1 &form = f.start();
        EXPECT_TRUE(form.FormClose());
    }
}

TEST(MainWindowSave, CloseWritesBothFilesByteForByte)
{
    MainWindowFixture f;
    f.writeFile(kNotes, kInterleavedNotes);
    f.writeFile(kSettings, settingsFile());
    TForm1 &form = f.start();
    ASSERT_TRUE(form.FormClose());
    // Slot 1's lines are grouped before slot 2's; the lower-case line is gone.
    EXPECT_EQ(f.readFile(kNotes),
              QByteArray("N1!premi\xE8re\r\nN1!troisi\xE8me ! avec\r\nN2!deux\r\nN3!\r\n"));
    EXPECT_EQ(f.readFile(kSettings), settingsFile());
    EXPECT_EQ(f.fakes.log.events().last(), QStringLiteral("tray: remove"));
}

TEST(MainWindowSave, AFirstSaveWritesTheSettingsInTheirOrder)
{
    MainWindowFixture f;
    f.writeFile(kNotes, {});
    TForm1 &form = f.start();
    form.Titre(1)->setText(QStringLiteral("Été"));
    ASSERT_TRUE(form.FormClose());
    EXPECT_EQ(f.readFile(kNotes), QByteArray());
    EXPECT_EQ(
        f.readFile(kSettings),
        QByteArray("[Date du jour]\r\nDatejour=\r\n"
                   "\r\n[Valeur Notes]\r\nValeurEcheance=2\r\n"
                   "\r\n[OPTIONS NOTES]\r\nCouleur du Fond=-2147483633\r\n"
                   "Police de caract\xE9res=MS Sans Serif\r\n"
                   "Couleur de la Police de caract\xE9res=-2147483640\r\n"
                   "Taille de la Police de caract\xE9res=8\r\n"
                   "\r\n[Echeance Note]\r\nDatN1=\r\nDatN2=\r\nDatN3=\r\nDatN4=\r\nDatN5=\r\n"
                   "DatN6=\r\nDatN7=\r\n"
                   "\r\n[Titre Note]\r\nTitre 1=\xC9t\xE9\r\nTitre 2=\r\nTitre 3=\r\nTitre 4=\r\n"
                   "Titre 5=\r\nTitre 6=\r\nTitre 7=\r\n"
                   "\r\n[CONFIGURATION]\r\nRappel d'\xE9"
                   "cheance=1\r\n"));
}

TEST(MainWindowSave, TypedBodiesAreSavedAsTheBoxLaysThemOut)
{
    MainWindowFixture f;
    f.writeFile(kNotes, {});
    TForm1 &form = f.start();
    // Slot 4's page has never been shown.
    QTest::keyClicks(form.Memo(4), QStringLiteral("mot"));
    QTest::keyClick(form.Memo(4), Qt::Key_Return);
    QTest::keyClick(form.Memo(4), Qt::Key_Return);
    const QString longLine =
        QStringLiteral("Une ligne bien plus longue que la largeur de la boite, "
                       "qui passe donc sur plusieurs lignes a l'enregistrement");
    QTest::keyClicks(form.Memo(6), longLine);
    QTest::keyClicks(form.Memo(7), QStringLiteral("seul"));
    QTest::keyClick(form.Memo(7), Qt::Key_Return);

    const QStringList wrapped = form.bodyLines(6);
    ASSERT_GE(wrapped.size(), 2);
    EXPECT_EQ(wrapped.join(QString()), longLine);
    ASSERT_TRUE(form.FormClose());

    QByteArray expected = "N4!mot\r\nN4!\r\n";
    for (const QString &line : wrapped)
        expected += "N6!" + line.toLatin1() + "\r\n";
    expected += "N7!seul\r\n";
    EXPECT_EQ(f.readFile(kNotes), expected);

    // After a restart the wrapped line comes back as that many lines.
    f.stop();
    TForm1 &again = f.start();
    EXPECT_EQ(again.bodyLines(6), wrapped);
    EXPECT_EQ(again.bodyLines(4), (QStringList{QStringLiteral("mot"), QString()}));
}

TEST(MainWindowSave, AFailedSaveKeepsTheWindowAndTheOldFiles)
{
    MainWindowFixture f;
    f.writeFile(kSettings, settingsFile());
    // A folder where the notes file should be: it cannot be replaced.
    ASSERT_TRUE(QDir(f.dir.path()).mkdir(kNotes));
    TForm1 &form = f.start();
    f.fakes.log.clear();
    form.Titre(1)->setText(QStringLiteral("Changé"));
    EXPECT_FALSE(form.FormClose());
    EXPECT_EQ(f.fakes.log.events(),
              QStringList{QStringLiteral("error: Impossible de créer le fichier ") +
                          f.path(kNotes) + QStringLiteral(".")});
    EXPECT_EQ(f.readFile(kSettings), settingsFile());
    EXPECT_TRUE(f.fakes.tray.shown);
}

// Replacing such a file with the empty bodies read from it would lose every note.
TEST(MainWindowSave, ANotesFileThatCouldNotBeReadIsNeverReplaced)
{
    MainWindowFixture f;
    f.writeFile(kSettings, settingsFile());
    // Something that is there but is no readable file: a named pipe.
    ASSERT_EQ(::mkfifo(f.path(kNotes).toLocal8Bit().constData(), 0600), 0);
    TForm1 &form = f.start();
    EXPECT_EQ(f.fakes.log.matching(QStringLiteral("error")),
              QStringList{QStringLiteral("error: Impossible d'ouvrir le fichier ") +
                          f.path(kNotes) + QStringLiteral(".")});
    f.fakes.log.clear();
    EXPECT_FALSE(form.FormClose());
    EXPECT_EQ(f.fakes.log.events(),
              QStringList{QStringLiteral("error: Impossible de créer le fichier ") +
                          f.path(kNotes) + QStringLiteral(".")});
    EXPECT_FALSE(QFileInfo(f.path(kNotes)).isFile());
    EXPECT_EQ(f.readFile(kSettings), settingsFile());
}

TEST(MainWindowSave, SavingBeforeQuittingWritesAsClosingDoes)
{
    MainWindowFixture f;
    f.writeFile(kNotes, {});
    TForm1 &form = f.start();
    form.Titre(3)->setText(QStringLiteral("Urgent"));
    type(form.Memo(3), QStringLiteral("tapé juste avant"));
    EXPECT_TRUE(form.saveBeforeQuitting());
    EXPECT_EQ(f.readFile(kNotes), QByteArray("N3!tap\xE9 juste avant\r\n"));
    EXPECT_TRUE(f.readFile(kSettings).contains("Titre 3=Urgent\r\n"));
}

TEST(MainWindowSlots, TitlesTakeTwelveTypedCharactersAndTheTabFollows)
{
    MainWindowFixture f;
    f.writeFile(kNotes, {});
    f.writeFile(kSettings, settingsFile());
    TForm1 &form = f.start();

    form.Titre(4)->clear();
    QTest::keyClicks(form.Titre(4), QStringLiteral("abcdefghijklmnop"));
    EXPECT_EQ(form.Titre(4)->text(), QStringLiteral("abcdefghijkl"));
    EXPECT_EQ(form.TabSheet(4)->windowTitle(), QStringLiteral("abcdefghijkl"));

    // A longer title set by the program can be shortened, never lengthened.
    QLineEdit *title = form.Titre(2);
    title->end(false);
    QTest::keyClicks(title, QStringLiteral("x"));
    EXPECT_EQ(title->text(), QStringLiteral("Un titre bien trop long"));
    QTest::keyClick(title, Qt::Key_Backspace);
    EXPECT_EQ(title->text(), QStringLiteral("Un titre bien trop lon"));

    // Erasing a title leaves an empty tab.
    form.Titre(5)->selectAll();
    QTest::keyClick(form.Titre(5), Qt::Key_Delete);
    EXPECT_EQ(form.TabSheet(5)->windowTitle(), QString());
}

TEST(MainWindowSlots, ControlsAcceptOnlyWhatTheFilesCanStore)
{
    MainWindowFixture f;
    f.writeFile(kNotes, {});
    TForm1 &form = f.start();
    type(form.Titre(1), QStringLiteral("a€Ωb"));
    EXPECT_EQ(form.Titre(1)->text(), QStringLiteral("a€b"));
    type(form.Memo(1), QStringLiteral("x€Ω語y"));
    EXPECT_EQ(form.Memo(1)->toPlainText(), QStringLiteral("x€y"));
    form.Memo(2)->insertPlainText(QStringLiteral("collé Ω ici"));
    EXPECT_EQ(form.Memo(2)->toPlainText(), QStringLiteral("collé  ici"));
}

} // namespace
} // namespace tavirel::test
