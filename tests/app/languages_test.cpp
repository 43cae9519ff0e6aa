// The window in every shipped language: each caption, button and tab is readable whole, and what
// the files hold does not depend on the language.
#include "app/fonts.h"
#include "app/splash.h"
#include "core/dates/date_locale.h"
#include "core/language/language.h"
#include "core/reminders/put_off.h"
#include "gui/controls/page_control.h"
#include "gui/dateedit/quick_date_edit.h"
#include "gui/dateedit/quick_date_popup.h"
#include "main_window_fixture.h"

#include <QAbstractButton>
#include <QApplication>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QStackedWidget>
#include <QStyle>
#include <QTabBar>
#include <QTranslator>
#include <gtest/gtest.h>

#include <map>

namespace {

using tavirel::test::MainWindowFixture;

class FontsEnvironment final : public testing::Environment
{
public:
    void SetUp() override { tavirel::installFontSubstitutions(); }
};
const auto *const kEnvironment = testing::AddGlobalTestEnvironment(new FontsEnvironment);

// The program's translations for one language, in place while the object lives; French (the
// empty name) installs none.
class Language
{
public:
    explicit Language(const QString &language)
    {
        if (!language.isEmpty()) {
            EXPECT_TRUE(tavirel::installTranslations(
                language, QStringLiteral(TAVIREL_BUILT_PROGRAM_FOLDER), m_program, m_qt))
                << language.toStdString();
        }
    }

private:
    QTranslator m_program;
    QTranslator m_qt;
};

// What a control needs to show its text whole, and what it is given. Empty texts, and the
// fields the user types in, need nothing.
struct Need
{
    QString text;
    QSize needed;
    QSize given;
};

QSize textSize(const QWidget *widget, const QString &text)
{
    return widget->fontMetrics().size(Qt::TextShowMnemonic, text);
}

// Every text of a visible control of `window`, by a name that is the same in every language.
void collectNeeds(const QWidget *window, const QString &where, std::map<QString, Need> &needs)
{
    const auto add = [&](const QWidget *widget, const QString &part, const QString &text,
                         QSize needed, QSize given) {
        if (text.trimmed().isEmpty())
            return;
        needs[where + u'/' + widget->objectName() + part] = {text, needed, given};
    };
    for (const QWidget *widget : window->findChildren<QWidget *>()) {
        if (!widget->isVisibleTo(window))
            continue;
        if (const auto *label = qobject_cast<const QLabel *>(widget)) {
            if (label->pixmap().isNull() && !label->text().isEmpty()) {
                const QSize needed =
                    label->wordWrap() ? QSize(label->width(), label->heightForWidth(label->width()))
                                      : label->sizeHint();
                add(label, {}, label->text(), needed, label->size());
            }
        } else if (const auto *button = qobject_cast<const QAbstractButton *>(widget)) {
            if (!button->text().isEmpty())
                add(button, {}, button->text(), button->sizeHint(), button->size());
        } else if (const auto *box = qobject_cast<const QGroupBox *>(widget)) {
            // The title sits inside the frame, a few pixels in from each side.
            const QSize title = textSize(box, box->title());
            add(box, QStringLiteral("#title"), box->title(), {title.width() + 12, title.height()},
                box->size());
        } else if (const auto *tabs = qobject_cast<const QTabBar *>(widget)) {
            // A tab's text with the room the style leaves around it.
            const int space = tabs->style()->pixelMetric(QStyle::PM_TabBarTabHSpace, nullptr, tabs);
            for (int i = 0; i < tabs->count(); ++i) {
                const QSize text = textSize(tabs, tabs->tabText(i));
                add(tabs, QStringLiteral("#tab%1").arg(i), tabs->tabText(i),
                    {text.width() + space, text.height()}, tabs->tabRect(i).size());
            }
        } else if (const auto *field = qobject_cast<const QLineEdit *>(widget)) {
            // Read-only fields are the window's captions.
            if (field->isReadOnly()) {
                const QSize text = textSize(field, field->text());
                const QMargins margins = field->textMargins() + field->contentsMargins();
                add(field, {}, field->text(),
                    {text.width() + margins.left() + margins.right() + 4, text.height()},
                    field->size());
            }
        }
    }
}

// The texts of every page of the main window (with the due list shown) and of the splash.
std::map<QString, Need> windowNeeds(const QString &language)
{
    const Language translations(language);
    std::map<QString, Need> needs;
    MainWindowFixture fixture;
    fixture.writeQuietFiles();
    tavirel::MainWindow &window = fixture.start();
    window.show();
    window.findChild<QWidget *>(QStringLiteral("dueListPanel"))->show();
    auto *pages = window.findChild<tavirel::PageControl *>(QStringLiteral("pages"));
    auto *stack = pages->findChild<QStackedWidget *>(QStringLiteral("qt_pagecontrol_stack"));
    for (int i = 0; i < stack->count(); ++i) {
        QWidget *page = stack->widget(i);
        pages->setActivePage(page);
        QApplication::processEvents();
        if (pages->activePage() == page)
            collectNeeds(&window, page->objectName(), needs);
    }
    tavirel::Splash splash;
    splash.show();
    QApplication::processEvents();
    collectNeeds(&splash, QStringLiteral("splash"), needs);
    return needs;
}

class ShippedLanguage : public testing::TestWithParam<QString>
{
};

// A text may need no more room than it is given, or than the French text of the same control
// needs there (the French layout is the reference: where its own text overflows by a pixel the
// translation may do no worse).
TEST_P(ShippedLanguage, NoCaptionButtonOrTabIsClipped)
{
    const std::map<QString, Need> french = windowNeeds({});
    const std::map<QString, Need> translated = windowNeeds(GetParam());
    ASSERT_EQ(translated.size(), french.size());
    int translatedTexts = 0;
    for (const auto &[name, need] : translated) {
        const auto reference = french.find(name);
        ASSERT_NE(reference, french.end()) << name.toStdString();
        translatedTexts += need.text != reference->second.text;
        const int roomWidth = std::max(need.given.width(), reference->second.needed.width());
        const int roomHeight = std::max(need.given.height(), reference->second.needed.height());
        EXPECT_LE(need.needed.width(), roomWidth)
            << name.toStdString() << ": \"" << need.text.toStdString() << "\"";
        EXPECT_LE(need.needed.height(), roomHeight)
            << name.toStdString() << ": \"" << need.text.toStdString() << "\"";
    }
    // The translation is really loaded.
    EXPECT_GT(translatedTexts, 20);
}

// The settings and notes files after the same edits, through the window's own commands where
// their texts are translated (the repetition, a put-off, the lead).
std::map<QString, QByteArray> filesAfterEdits(const QString &language)
{
    const Language translations(language);
    MainWindowFixture fixture;
    // The dates as the program's start reads them in that language.
    fixture.fakes.services.dateLocale = tavirel::interfaceDateLocale(language, QLocale::system());
    fixture.writeQuietFiles();
    fixture.fakes.clock.set(QDateTime(QDate(2027, 1, 31), QTime(10, 30)));
    tavirel::MainWindow &window = fixture.start();
    tavirel::NotesModel &model = window.model();
    model.setTitle(1, QStringLiteral("Échéancier"));
    model.setDueDateText(1, QStringLiteral("31/01/2027"));
    model.setRepetition(1, tavirel::Repetition::Monthly);
    model.setDueTime(1, QTime(14, 30));
    model.setBodyLines(1, {QStringLiteral("première ligne"), QStringLiteral("deuxième")});
    model.setTitle(2, QStringLiteral("Rendez-vous"));
    model.setDueDateText(2, QStringLiteral("1/2/2027"));
    model.setLeadText(QStringLiteral("15"));
    window.putNoteOff(1, tavirel::PutOffChoice::OneHour);
    window.putNoteOff(2, tavirel::PutOffChoice::UntilDateChanges);
    window.moveNoteOn(1);
    EXPECT_TRUE(window.saveForClosing());
    return {{QStringLiteral("Notes.not"), fixture.readFile(QStringLiteral("Notes.not"))},
            {QStringLiteral("Tavirel.ini"), fixture.readFile(QStringLiteral("Tavirel.ini"))}};
}

TEST_P(ShippedLanguage, FilesAreByteForByteTheFrenchOnes)
{
    const auto french = filesAfterEdits({});
    ASSERT_TRUE(french.at(QStringLiteral("Tavirel.ini")).contains("RepN1=mois"));
    ASSERT_TRUE(french.at(QStringLiteral("Tavirel.ini")).contains("ReportN2=echeance"));
    EXPECT_EQ(filesAfterEdits(GetParam()), french);
}

// The widest of the calendar's headers over a year, and of its day names, in its bold font; and
// the room the popup gives them.
struct CalendarNeeds
{
    int header = 0;
    int headerRoom = 0;
    int dayName = 0;
    int dayNameRoom = 0;
};

CalendarNeeds calendarNeeds(const QString &language)
{
    const Language translations(language);
    tavirel::QuickDateEdit edit;
    edit.setDateLocale(tavirel::interfaceDateLocale(language, QLocale::c()));
    tavirel::QuickDatePopup popup(&edit);
    QFont bold = tavirel::QuickDatePopup::calendarFont();
    bold.setBold(true);
    const QFontMetrics metrics(bold);
    CalendarNeeds needs;
    needs.headerRoom = popup.layout().header(popup.width()).width();
    needs.dayNameRoom = popup.layout().dayNameBox(1).width();
    for (int month = 1; month <= 12; ++month) {
        popup.goToDate(QDate(2027, month, 28));
        needs.header = std::max(needs.header, metrics.horizontalAdvance(popup.headerText()));
    }
    for (int column = 1; column <= 7; ++column) {
        needs.dayName = std::max(
            needs.dayName, metrics.horizontalAdvance(tavirel::QuickDatePopup::dayName(column)));
    }
    return needs;
}

// The calendar keeps its size in every language: its header and day names need no more room
// than the popup gives them, or than the French ones need.
TEST_P(ShippedLanguage, TheCalendarsHeaderAndDayNamesFit)
{
    const CalendarNeeds french = calendarNeeds({});
    const CalendarNeeds translated = calendarNeeds(GetParam());
    EXPECT_LE(translated.header, std::max(translated.headerRoom, french.header));
    EXPECT_LE(translated.dayName, std::max(translated.dayNameRoom, french.dayName));
}

INSTANTIATE_TEST_SUITE_P(Translations, ShippedLanguage,
                         testing::ValuesIn(tavirel::shippedLanguages()),
                         [](const testing::TestParamInfo<QString> &info) {
                             return info.param.toStdString();
                         });

// Under C and POSIX, and for a language not shipped, no translation is chosen: every text is the
// French one as written.
TEST(DesktopLanguage, IsChosenFromTheUsersListAmongTheShippedOnes)
{
    const QStringList shipped{QStringLiteral("en"), QStringLiteral("de"), QStringLiteral("pt_BR")};
    const struct
    {
        const char *messages;
        QStringList uiLanguages;
        const char *chosen;
    } cases[] = {
        {"C.UTF-8", {QStringLiteral("de")}, ""},
        {"POSIX", {QStringLiteral("en-US")}, ""},
        {"C", {QStringLiteral("en")}, ""},
        {"fr_FR.UTF-8", {QStringLiteral("fr-FR"), QStringLiteral("en")}, ""},
        {"en_GB.UTF-8", {QStringLiteral("en-GB"), QStringLiteral("en")}, "en"},
        {"de_AT.UTF-8", {QStringLiteral("de-AT"), QStringLiteral("de")}, "de"},
        {"pt_BR.UTF-8", {QStringLiteral("pt-BR"), QStringLiteral("pt")}, "pt_BR"},
        // Portuguese from Portugal is not Brazil's: none of the list, French.
        {"pt_PT.UTF-8", {QStringLiteral("pt-PT"), QStringLiteral("pt")}, ""},
        // The first of the list that is shipped; French when it comes first.
        {"nl_NL.UTF-8", {QStringLiteral("nl-NL"), QStringLiteral("de-DE")}, "de"},
        {"nl_NL.UTF-8", {QStringLiteral("fr"), QStringLiteral("de")}, ""},
        {"ja_JP.UTF-8", {QStringLiteral("ja-JP"), QStringLiteral("ja")}, ""},
        {"sv_SE@euro", {}, ""},
    };
    for (const auto &c : cases)
        EXPECT_EQ(tavirel::chooseLanguage(QString::fromLatin1(c.messages), c.uiLanguages, shipped),
                  QString::fromLatin1(c.chosen))
            << c.messages << " " << c.uiLanguages.join(u' ').toStdString();
}

} // namespace
