// The main window's reading and writing of the two files, and the note appearance.
#include "app/main_window.h"

#include "core/common/error.h"
#include "core/storage/notes_file.h"
#include "core/storage/settings.h"
#include "core/text/cp1252.h"
#include "gui/appearance/colour_conversion.h"
#include "gui/controls/note_box.h"
#include "gui/controls/radio_group.h"
#include "gui/platform/error_guard.h"
#include "ui_main_window.h"

#include <QFileInfo>

namespace tavirel {

namespace {

// A stored size is in points; a negative one, as Windows font sizes allow, is in pixels.
void setStoredSize(QFont &font, qint32 size)
{
    if (size > 0)
        font.setPointSize(size);
    else if (size < 0)
        font.setPixelSize(-size);
}

// A file counts as there even as a link whose target is gone: its notes may come back.
bool isThere(const QString &path)
{
    const QFileInfo file(path);
    return file.exists() || file.isSymLink();
}

} // namespace

QStringList TForm1::bodyLines(int k) const
{
    return laidOutLines(*Memo(k));
}

void TForm1::setBodyLines(int k, const QStringList &lines)
{
    setBoxLines(*Memo(k), lines);
}

void TForm1::ChargerNotes()
{
    m_ui->MemoMemoire->clear();
    // A notes file that is there but cannot be read holds notes this run never saw: it must
    // not be replaced by empty bodies at the next save.
    m_keepUnreadNotes = isThere(notesPath());
    const NoteBodies bodies = readNotesFile(notesPath());
    m_keepUnreadNotes = false;
    for (int k = 1; k <= noteCount; ++k)
        setBodyLines(k, bodies.at(k - 1));
    m_ui->MemoMemoire->setPlainText(fromCp1252(formatNotes(bodies)));
}

void TForm1::EnregistrerNotes()
{
    if (m_keepUnreadNotes)
        throw Error(QStringLiteral("Impossible de créer le fichier ") + notesPath());
    m_ui->MemoMemoire->clear();
    NoteBodies bodies;
    for (int k = 1; k <= noteCount; ++k)
        bodies.at(k - 1) = bodyLines(k);
    writeNotesFile(notesPath(), bodies);
    m_ui->MemoMemoire->setPlainText(fromCp1252(formatNotes(bodies)));
}

Settings TForm1::settingsFromControls() const
{
    Settings settings;
    settings.todayText = m_ui->Datejour->text();
    settings.leadText = m_ui->Edval->text();
    settings.noteColour = m_noteColour;
    settings.fontName = m_noteFontName;
    settings.fontColour = m_noteFontColour;
    settings.fontSize = m_noteFontSize;
    for (int k = 1; k <= noteCount; ++k) {
        settings.dueDates.at(k - 1) = DatN(k)->text();
        settings.titles.at(k - 1) = Titre(k)->text();
    }
    // No lead chosen is stored as the second choice.
    const int lead = m_ui->RadioGroup1->itemIndex();
    settings.leadIndex = lead >= 0 && lead <= 4 ? lead : defaultLeadIndex;
    return settings;
}

void TForm1::LitConfig()
{
    // The very first start has neither file: it starts quietly with empty notes and the
    // defaults, and the first save creates both. A notes file that cannot be opened beside
    // existing settings is reported (the notes may have been moved or deleted), and the
    // settings are read all the same: the next save must keep the stored titles, dates and
    // options.
    if (isThere(notesPath()) || isThere(settingsPath()))
        guarded([this] { ChargerNotes(); });
    else
        m_ui->MemoMemoire->clear();

    // Every key missing from the file keeps what its control holds now.
    Settings defaults = settingsFromControls();
    defaults.leadIndex = defaultLeadIndex;
    const Settings stored = readSettings(settingsPath(), defaults);

    m_ui->Datejour->setText(stored.todayText);
    m_ui->Edval->setText(stored.leadText);
    setNoteColour(stored.noteColour);
    setNoteFont(stored.fontName, stored.fontColour, stored.fontSize);
    // Setting a different text runs the field's change handling, as typing would.
    for (int k = 1; k <= noteCount; ++k)
        DatN(k)->setText(stored.dueDates.at(k - 1));
    for (int k = 1; k <= noteCount; ++k)
        setUncutText(*Titre(k), stored.titles.at(k - 1));
    for (int k = 1; k <= noteCount; ++k)
        m_ui->RadioGroup2->setItem(k - 1, Titre(k)->text());
    // An index outside the five choices leaves none chosen.
    if (stored.leadIndex >= 0 && stored.leadIndex <= 4)
        m_ui->RadioGroup1->setItemIndex(stored.leadIndex);
}

void TForm1::SauveConfig()
{
    EnregistrerNotes();

    writeSettings(settingsPath(), settingsFromControls());
}

void TForm1::ChargerOptionsNotes()
{
    const QColor background = toQColor(m_noteColour, palette());
    const QColor text = toQColor(m_noteFontColour, palette());
    for (int k = 1; k <= noteCount; ++k) {
        QPlainTextEdit *memo = Memo(k);
        QPalette colours = memo->palette();
        colours.setColor(QPalette::Base, background);
        colours.setColor(QPalette::Text, text);
        memo->setPalette(colours);
        // The boxes keep their own style (bold): only face, colour and size are the setting.
        QFont font = memo->font();
        font.setFamily(m_noteFontName);
        setStoredSize(font, m_noteFontSize);
        memo->setFont(font);
    }
}

void TForm1::TitreChange(int k)
{
    TabSheet(k)->setWindowTitle(Titre(k)->text());
}

void TForm1::setNoteColour(qint32 value)
{
    m_noteColour = value;
    QPalette colours = m_ui->PanColor->palette();
    colours.setColor(QPalette::Window, toQColor(value, palette()));
    m_ui->PanColor->setPalette(colours);
}

void TForm1::setNoteFont(const QString &name, qint32 colour, qint32 size)
{
    m_noteFontName = name;
    m_noteFontColour = colour;
    m_noteFontSize = size;
    QFont font = m_ui->PanFont->font();
    font.setFamily(name);
    setStoredSize(font, size);
    m_ui->PanFont->setFont(font);
    QPalette colours = m_ui->PanFont->palette();
    colours.setColor(QPalette::WindowText, toQColor(colour, palette()));
    m_ui->PanFont->setPalette(colours);
}

} // namespace tavirel
