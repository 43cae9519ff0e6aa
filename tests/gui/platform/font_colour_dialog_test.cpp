/*
 * Drives the font and colour dialog through its own widgets, as a user would, and checks the font
 * and colour it hands back. A modal test first queues an action with whenDialogShows, then calls
 * getFontAndColour, which blocks until that action has closed the dialog. Inside the action,
 * partsOf looks up the widgets and complete guards against a missing one. The results are checked
 * once the call has returned. The test of the colour list builds a dialog without showing it.
 */
#include "gui/platform/font_colour_dialog.h"

#include <QAbstractItemModel>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QFontDatabase>
#include <QFontDialog>
#include <QLineEdit>
#include <QListView>
#include <QPushButton>
#include <QTest>
#include <QTimer>

#include <functional>

#include "support/modal_dialog.h"

#include <gtest/gtest.h>

namespace tavirel {
namespace {

// The parts of the dialog a user works with.
struct DialogParts
{
    QListView *families = nullptr;
    QLineEdit *size = nullptr;
    QCheckBox *underline = nullptr;
    QCheckBox *strikeOut = nullptr;
    QComboBox *colours = nullptr;
    QPushButton *ok = nullptr;
    QPushButton *cancel = nullptr;
};

// Tells one list from another by its content: the first whose model has a row with this text wins,
// or null when none has. MatchFixedString compares the whole text without regard to case, and one
// hit is enough.
QListView *listHolding(const QList<QListView *> &lists, const QString &text)
{
    for (QListView *list : lists)
        if (list->model() &&
            !list->model()
                 ->match(list->model()->index(0, 0), Qt::DisplayRole, text, 1, Qt::MatchFixedString)
                 .isEmpty())
            return list;
    return nullptr;
}

// Parts that are not found stay null, and without the inner font dialog all of them do, so callers
// test the result with complete before using it.
DialogParts partsOf(QDialog &dialog)
{
    DialogParts parts;
    auto *fonts = dialog.findChild<QFontDialog *>(QStringLiteral("fontDialog"));
    if (!fonts)
        return parts;
    const auto lists = fonts->findChildren<QListView *>();
    parts.families = listHolding(lists, QStringLiteral("DejaVu Serif"));
    // The family and style boxes only show the choice; the size box takes typing, and so
    // does the sample.
    for (QLineEdit *edit : fonts->findChildren<QLineEdit *>())
        if (!edit->isReadOnly() && edit->objectName() != QLatin1String("qt_fontDialog_sampleEdit"))
            parts.size = edit;
    for (QCheckBox *box : fonts->findChildren<QCheckBox *>()) {
        // The ampersand marks the keyboard shortcut and is not shown: "&Underline" is compared as
        // "Underline". The names are the English ones, so a translated label would leave its part
        // null.
        const QString text = box->text().remove(QLatin1Char('&'));
        if (text == QLatin1String("Underline"))
            parts.underline = box;
        else if (text == QLatin1String("Strikeout"))
            parts.strikeOut = box;
    }
    parts.colours = dialog.findChild<QComboBox *>(QStringLiteral("colourBox"));
    if (auto *buttons = dialog.findChild<QDialogButtonBox *>(QStringLiteral("buttons"))) {
        parts.ok = buttons->button(QDialogButtonBox::Ok);
        parts.cancel = buttons->button(QDialogButtonBox::Cancel);
    }
    return parts;
}

bool complete(const DialogParts &parts)
{
    return parts.families && parts.size && parts.underline && parts.strikeOut && parts.colours &&
           parts.ok && parts.cancel;
}

// Runs `action` on the font dialog once it is up, from inside its own event loop.
void whenDialogShows(const std::function<void(QDialog &)> &action)
{
    // The action is copied into the lambda because it runs later, when the caller's temporary
    // function object is gone.
    test::whenModalShows<FontColourDialog>([action](FontColourDialog &dialog) { action(dialog); });
}

// A check box takes clicks on its box and its label only, not on the rest of its width.
void clickCheckBox(QCheckBox *box)
{
    QTest::mouseClick(box, Qt::LeftButton, {}, QPoint(4, box->height() / 2));
}

int indexOfColour(const QComboBox &colours, const QString &name)
{
    // Gives -1 for a name that is not in the box; setCurrentIndex(-1) then clears the choice
    // instead of failing here.
    return colours.findText(name);
}

class FontColourDialogTest : public testing::Test
{
protected:
    // A skip here keeps the test body from running. Both families are needed: one is the starting
    // font, the other is picked from the list.
    void SetUp() override
    {
        if (!QFontDatabase::hasFamily(QStringLiteral("DejaVu Serif")) ||
            !QFontDatabase::hasFamily(QStringLiteral("DejaVu Sans")))
            GTEST_SKIP() << "the DejaVu fonts are not installed";
    }

    const FontChoice m_sans{QFont(QStringLiteral("DejaVu Sans"), 10), QColor(0x80, 0x00, 0x00)};
};

TEST_F(FontColourDialogTest, FaceSizeEffectsAndColourChosenThroughItsWidgets)
{
    std::optional<FontChoice> chosen;
    whenDialogShows([](QDialog &dialog) {
        const DialogParts parts = partsOf(dialog);
        if (!complete(parts)) {
            ADD_FAILURE() << "a part of the dialog is missing";
            // Without this the dialog would stay open and getFontAndColour would keep waiting.
            dialog.reject();
            return;
        }
        EXPECT_EQ(parts.colours->currentText(), "Marron");

        // Taking element 0 needs a hit; partsOf has chosen this list by the same search, so there
        // is one.
        const QModelIndex serif = parts.families->model()->match(
            parts.families->model()->index(0, 0), Qt::DisplayRole, QStringLiteral("DejaVu Serif"),
            1, Qt::MatchFixedString)[0];
        parts.families->setCurrentIndex(serif);
        // Any size may be typed, not only the listed ones.
        parts.size->selectAll();
        QTest::keyClicks(parts.size, QStringLiteral("37"));
        clickCheckBox(parts.underline);
        parts.colours->setFocus();
        parts.colours->setCurrentIndex(
            indexOfColour(*parts.colours, QStringLiteral("Bleu marine")));
        QTest::mouseClick(parts.ok, Qt::LeftButton);
    });
    chosen = FontColourDialog::getFontAndColour(m_sans, nullptr);

    ASSERT_TRUE(chosen.has_value());
    EXPECT_EQ(chosen->font.family(), "DejaVu Serif");
    EXPECT_EQ(chosen->font.pointSize(), 37);
    EXPECT_TRUE(chosen->font.underline());
    // Neither strikeout nor the style was touched, so a new family must not bring either along.
    EXPECT_FALSE(chosen->font.strikeOut());
    EXPECT_EQ(chosen->font.style(), QFont::StyleNormal);
    EXPECT_EQ(chosen->colour, QColor(0x00, 0x00, 0x80));
}

TEST_F(FontColourDialogTest, CancelGivesNothingWhateverWasChanged)
{
    whenDialogShows([](QDialog &dialog) {
        const DialogParts parts = partsOf(dialog);
        if (!complete(parts)) {
            ADD_FAILURE() << "a part of the dialog is missing";
            dialog.reject();
            return;
        }
        // Real changes come before Cancel, so that the test covers discarding them and not just
        // closing an untouched dialog.
        parts.colours->setCurrentIndex(indexOfColour(*parts.colours, QStringLiteral("Rouge")));
        clickCheckBox(parts.strikeOut);
        QTest::mouseClick(parts.cancel, Qt::LeftButton);
    });
    EXPECT_EQ(FontColourDialog::getFontAndColour(m_sans, nullptr), std::nullopt);
}

TEST_F(FontColourDialogTest, OfferstheSixteenBasicColours)
{
    // findChild walks the object tree, which exists from construction, so the dialog need not be
    // shown and no action is queued.
    FontColourDialog dialog(m_sans);
    const DialogParts parts = partsOf(dialog);
    ASSERT_TRUE(complete(parts));

    // The starting colour is one of the sixteen, so no further entry is expected for it.
    ASSERT_EQ(parts.colours->count(), 16);
    const QStringList names = {"Noir",     "Marron",  "Vert",   "Olive", "Bleu marine", "Pourpre",
                               "Sarcelle", "Gris",    "Argent", "Rouge", "Citron vert", "Jaune",
                               "Bleu",     "Fuchsia", "Aqua",   "Blanc"};
    const QList<QRgb> values = {0x000000, 0x800000, 0x008000, 0x808000, 0x000080, 0x800080,
                                0x008080, 0x808080, 0xC0C0C0, 0xFF0000, 0x00FF00, 0xFFFF00,
                                0x0000FF, 0xFF00FF, 0x00FFFF, 0xFFFFFF};
    for (int i = 0; i < 16; ++i) {
        EXPECT_EQ(parts.colours->itemText(i), names[i]);
        // QColor::rgb() includes the alpha byte, 0xFF for an opaque colour, while the table has
        // none: 0x800000 is compared as 0xFF800000.
        EXPECT_EQ(parts.colours->itemData(i).value<QColor>().rgb(), 0xFF000000 | values[i])
            << names[i].toStdString();
    }
}

// The desktop's text colour and a face this desktop lacks (the settings' default font,
// "MS Sans Serif") are shown, and come back unchanged when the user leaves them alone.
TEST_F(FontColourDialogTest, WhatTheUserLeavesAloneComesBackAsGiven)
{
    QColor windowText = QApplication::palette().color(QPalette::WindowText);
    // Overwriting all channels makes the colour 0x123456 under any desktop theme; it is not one of
    // the sixteen, which the expected count of 17 relies on.
    windowText.setRgb(0x12, 0x34, 0x56);
    QFont missingFace(QStringLiteral("MS Sans Serif"));
    missingFace.setPointSize(8);

    struct Case
    {
        const char *name;
        FontChoice initial;
        // 17 is the sixteen basic colours plus an entry for a given colour outside them; black is
        // already there as "Noir", so that case stays at 16.
        int expectedColourCount;
    };
    const Case cases[] = {
        {"colourOutsideTheSixteen", {QFont(QStringLiteral("DejaVu Sans"), 9), windowText}, 17},
        {"missingFace", {missingFace, QColor(0, 0, 0)}, 16},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        std::optional<FontChoice> chosen;
        whenDialogShows([&c](QDialog &dialog) {
            const DialogParts parts = partsOf(dialog);
            if (!complete(parts)) {
                ADD_FAILURE() << "a part of the dialog is missing";
                dialog.reject();
                return;
            }
            EXPECT_EQ(parts.colours->count(), c.expectedColourCount);
            EXPECT_EQ(parts.colours->currentData().value<QColor>(), c.initial.colour);
            QTest::mouseClick(parts.ok, Qt::LeftButton);
        });
        chosen = FontColourDialog::getFontAndColour(c.initial, nullptr);

        ASSERT_TRUE(chosen.has_value());
        // QFont::family() gives the family asked for, not the substitute the system draws with, so
        // a missing face can be compared by name.
        EXPECT_EQ(chosen->font.family(), c.initial.font.family());
        EXPECT_EQ(chosen->font.pointSize(), c.initial.font.pointSize());
        EXPECT_EQ(chosen->colour, c.initial.colour);
    }
}

// Only the size changes: the face given is kept even when this desktop lacks it.
TEST_F(FontColourDialogTest, NewSizeKeepsAMissingFace)
{
    QFont missingFace(QStringLiteral("MS Sans Serif"));
    missingFace.setPointSize(8);
    whenDialogShows([](QDialog &dialog) {
        const DialogParts parts = partsOf(dialog);
        if (!complete(parts)) {
            ADD_FAILURE() << "a part of the dialog is missing";
            dialog.reject();
            return;
        }
        // No family is clicked here, so the name in the result can only come from the font passed
        // in.
        parts.size->selectAll();
        QTest::keyClicks(parts.size, QStringLiteral("12"));
        parts.colours->setCurrentIndex(indexOfColour(*parts.colours, QStringLiteral("Blanc")));
        QTest::mouseClick(parts.ok, Qt::LeftButton);
    });
    const std::optional<FontChoice> chosen =
        FontColourDialog::getFontAndColour({missingFace, QColor(0, 0, 0)}, nullptr);

    ASSERT_TRUE(chosen.has_value());
    EXPECT_EQ(chosen->font.family(), "MS Sans Serif");
    EXPECT_EQ(chosen->font.pointSize(), 12);
    EXPECT_EQ(chosen->font.style(), QFont::StyleNormal);
    EXPECT_EQ(chosen->colour, QColor(0xFF, 0xFF, 0xFF));
}

} // namespace
} // namespace tavirel
