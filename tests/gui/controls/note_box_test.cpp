#include "gui/controls/note_box.h"
#include "gui/controls/note_box_widget.h"

#include <QApplication>
#include <QClipboard>
#include <QInputMethodEvent>
#include <QMimeData>
#include <QSignalSpy>
#include <QTest>
#include <QTextBlock>
#include <QToolTip>

#include <gtest/gtest.h>

#include <ostream>

// Readable failures: QString and its lists printed as text.
void PrintTo(const QString &text, std::ostream *out)
{
    *out << '"' << text.toStdString() << '"';
}

void PrintTo(const QStringList &texts, std::ostream *out)
{
    *out << '{';
    for (const QString &text : texts) {
        PrintTo(text, out);
        *out << ' ';
    }
    *out << '}';
}

namespace tavirel {
namespace {

const QString droppedTip = QStringLiteral("Caractères non enregistrables retirés");

// The paragraphs of the box as the document holds them. toPlainText would not do: it turns a
// line separator into "\n" too, hiding the very character the notes file cannot store.
QStringList paragraphs(const QPlainTextEdit &box)
{
    QStringList texts;
    for (QTextBlock block = box.document()->begin(); block.isValid(); block = block.next())
        texts << block.text();
    return texts;
}

class NoteBoxTest : public testing::Test
{
protected:
    NoteBoxTest() : dropped(&box, &NoteBox::charactersDropped)
    {
        box.resize(326, 200);
        box.show();
        box.activateWindow();
        box.setFocus();
        QToolTip::hideText();
    }

    // Text typed as keys, so it is one undo step of its own before what follows.
    void type(const QString &text) { QTest::keyClicks(&box, text); }

    void keyWithText(const QString &text)
    {
        QKeyEvent press(QEvent::KeyPress, Qt::Key_A, Qt::NoModifier, text);
        QApplication::sendEvent(&box, &press);
        QKeyEvent release(QEvent::KeyRelease, Qt::Key_A, Qt::NoModifier, text);
        QApplication::sendEvent(&box, &release);
    }

    void paste(const QString &text)
    {
        QGuiApplication::clipboard()->setText(text);
        QTest::keyClick(&box, Qt::Key_V, Qt::ControlModifier);
    }

    NoteBox box;
    QSignalSpy dropped;
};

TEST_F(NoteBoxTest, ShiftEnterBreaksTheLineAsEnterDoes)
{
    struct Case
    {
        Qt::Key key;
        Qt::KeyboardModifiers modifiers;
    };
    const Case cases[] = {
        {Qt::Key_Return, Qt::ShiftModifier},
        {Qt::Key_Enter, Qt::ShiftModifier | Qt::KeypadModifier},
        {Qt::Key_Return, Qt::NoModifier},
    };
    for (const Case &c : cases) {
        box.clear();
        type(QStringLiteral("ab"));
        QTest::keyClick(&box, c.key, c.modifiers);
        type(QStringLiteral("cd"));
        EXPECT_EQ(paragraphs(box), QStringList({"ab", "cd"}))
            << c.key << " " << c.modifiers.toInt();
        EXPECT_EQ(typedLines(box), QStringList({"ab", "cd"}));
        // The break is one undo step, as Enter's is.
        QTest::keyClick(&box, Qt::Key_Z, Qt::ControlModifier);
        QTest::keyClick(&box, Qt::Key_Z, Qt::ControlModifier);
        EXPECT_EQ(paragraphs(box), QStringList({"ab"}));
    }
    EXPECT_EQ(dropped.count(), 0);
}

TEST_F(NoteBoxTest, TypedKeysKeepOnlyWhatTheFileCanStore)
{
    struct Case
    {
        QString keyText;
        QString typed;
    };
    const Case cases[] = {
        {QStringLiteral("é"), QStringLiteral("é")},
        {QStringLiteral("€"), QStringLiteral("€")},
        {QStringLiteral("œ"), QStringLiteral("œ")},
        {QStringLiteral("Ÿ"), QStringLiteral("Ÿ")},
        {QStringLiteral("ł"), QString()},
        {QStringLiteral("Ω"), QString()},
        {QStringLiteral("😀"), QString()},            // a surrogate pair
        {QStringLiteral("aΩ"), QStringLiteral("a")}, // a key that gives two characters
    };
    for (const Case &c : cases) {
        box.setPlainText(QStringLiteral("x"));
        box.moveCursor(QTextCursor::End);
        keyWithText(c.keyText);
        EXPECT_EQ(box.toPlainText(), QStringLiteral("x") + c.typed) << c.keyText.toStdString();
        // An ignored key leaves no step to undo: its character never entered the box.
        EXPECT_EQ(box.document()->isUndoAvailable(), !c.typed.isEmpty()) << c.keyText.toStdString();
    }
    EXPECT_EQ(dropped.count(), 0);
    EXPECT_FALSE(QToolTip::isVisible());
}

TEST_F(NoteBoxTest, InputMethodCommitKeepsOnlyWhatTheFileCanStore)
{
    struct Case
    {
        QString commit;
        QStringList paragraphs;
    };
    const Case cases[] = {
        {QStringLiteral("àé€"), {"xàé€"}},
        {QStringLiteral("aΩłb"), {"xab"}},
        {QStringLiteral("a\u2028b"), {"xa", "b"}},
        {QStringLiteral("Ω"), {"x"}},
    };
    for (const Case &c : cases) {
        box.setPlainText(QStringLiteral("x"));
        box.moveCursor(QTextCursor::End);
        QInputMethodEvent composing(QStringLiteral("Ω"), {});
        QApplication::sendEvent(&box, &composing);
        QInputMethodEvent commit;
        commit.setCommitString(c.commit);
        QApplication::sendEvent(&box, &commit);
        EXPECT_EQ(paragraphs(box), c.paragraphs) << c.commit.toStdString();
    }
    EXPECT_EQ(dropped.count(), 0);
}

TEST_F(NoteBoxTest, PasteKeepsWhatTheFileCanStoreAndTellsOnceWhenSomethingWasLeftOut)
{
    struct Case
    {
        QString clipboard;
        QStringList paragraphs;
        bool lost;
    };
    const Case cases[] = {
        // Every byte of the code page, the five undefined ones included, comes through.
        {QString::fromUtf8("é€‰Ÿ\u0081\u008D\u008F\u0090\u009D\t"),
         {QString::fromUtf8("avé€‰Ÿ\u0081\u008D\u008F\u0090\u009D\t")},
         false},
        {QStringLiteral("1\u20282"), {"av1", "2"}, false},
        {QStringLiteral("1\u20292"), {"av1", "2"}, false},
        {QStringLiteral("1\r\n2\n"), {"av1", "2", ""}, false},
        {QStringLiteral("1Ωł2"), {"av12"}, true},
        {QStringLiteral("1😀2"), {"av12"}, true},
        {QStringLiteral("1漢字2"), {"av12"}, true},
        {QStringLiteral("Ω1\u20282Ω"), {"av1", "2"}, true},
        {QStringLiteral("ΩΩ"), {"av"}, true},
    };
    for (const Case &c : cases) {
        box.setPlainText(QStringLiteral("av"));
        box.moveCursor(QTextCursor::End);
        dropped.clear();
        QToolTip::hideText();
        paste(c.clipboard);
        EXPECT_EQ(paragraphs(box), c.paragraphs) << c.clipboard.toStdString();
        EXPECT_EQ(dropped.count(), c.lost ? 1 : 0) << c.clipboard.toStdString();
        EXPECT_EQ(QToolTip::isVisible(), c.lost) << c.clipboard.toStdString();
        if (c.lost) {
            EXPECT_EQ(QToolTip::text(), droppedTip);
        }
    }
}

TEST_F(NoteBoxTest, PasteWithLostCharactersIsOneUndoStep)
{
    type(QStringLiteral("Note"));
    QTest::keyClick(&box, Qt::Key_Return);
    const QStringList before = paragraphs(box);
    paste(QStringLiteral("Ω1\u20282Ω"));
    const QStringList after = QStringList({"Note", "1", "2"});
    ASSERT_EQ(paragraphs(box), after);

    QTest::keyClick(&box, Qt::Key_Z, Qt::ControlModifier);
    EXPECT_EQ(paragraphs(box), before);
    QTest::keyClick(&box, Qt::Key_Y, Qt::ControlModifier);
    EXPECT_EQ(paragraphs(box), after);
    QTest::keyClick(&box, Qt::Key_Z, Qt::ControlModifier);
    EXPECT_EQ(paragraphs(box), before);
    QTest::keyClick(&box, Qt::Key_Z, Qt::ControlModifier | Qt::ShiftModifier);
    EXPECT_EQ(paragraphs(box), after);
    EXPECT_FALSE(box.document()->isRedoAvailable());

    // Undo goes on past the paste, to the typed text and to the empty box.
    QTest::keyClick(&box, Qt::Key_Z, Qt::ControlModifier);
    QTest::keyClick(&box, Qt::Key_Z, Qt::ControlModifier);
    QTest::keyClick(&box, Qt::Key_Z, Qt::ControlModifier);
    EXPECT_EQ(box.toPlainText(), QString());
    EXPECT_EQ(dropped.count(), 1);
}

TEST_F(NoteBoxTest, PasteOverASelectionUndoesToTheSelectedText)
{
    type(QStringLiteral("garder"));
    QTest::keyClick(&box, Qt::Key_A, Qt::ControlModifier);
    paste(QStringLiteral("nouveauΩ"));
    EXPECT_EQ(box.toPlainText(), QStringLiteral("nouveau"));
    QTest::keyClick(&box, Qt::Key_Z, Qt::ControlModifier);
    EXPECT_EQ(box.toPlainText(), QStringLiteral("garder"));
}

class NoteBoxDropTest : public NoteBoxTest
{
protected:
    bool dragEnterAccepted(const QString &text)
    {
        QMimeData data;
        data.setText(text);
        QDragEnterEvent enter(QPoint(5, 5), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(box.viewport(), &enter);
        QDragLeaveEvent leave;
        QApplication::sendEvent(box.viewport(), &leave);
        return enter.isAccepted();
    }

    void drop(const QString &text)
    {
        QMimeData data;
        data.setText(text);
        const QPointF at = box.cursorRect().center();
        QDragEnterEvent enter(at.toPoint(), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(box.viewport(), &enter);
        QDropEvent dropEvent(at, Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(box.viewport(), &dropEvent);
    }
};

TEST_F(NoteBoxDropTest, DropKeepsWhatTheFileCanStoreAsOneUndoStep)
{
    type(QStringLiteral("avant"));
    drop(QStringLiteral("Ωa\u2028bł"));
    EXPECT_EQ(paragraphs(box), QStringList({"avanta", "b"}));
    EXPECT_EQ(dropped.count(), 1);
    EXPECT_TRUE(QToolTip::isVisible());
    EXPECT_EQ(QToolTip::text(), droppedTip);

    QTest::keyClick(&box, Qt::Key_Z, Qt::ControlModifier);
    EXPECT_EQ(paragraphs(box), QStringList({"avant"}));
    QTest::keyClick(&box, Qt::Key_Y, Qt::ControlModifier);
    EXPECT_EQ(paragraphs(box), QStringList({"avanta", "b"}));
}

TEST_F(NoteBoxDropTest, DragWithNothingStorableIsRefused)
{
    EXPECT_TRUE(dragEnterAccepted(QStringLiteral("aΩ")));
    EXPECT_TRUE(dragEnterAccepted(QStringLiteral("\u2028")));
    EXPECT_FALSE(dragEnterAccepted(QStringLiteral("Ωł😀")));
    EXPECT_FALSE(dragEnterAccepted(QString()));
}

TEST_F(NoteBoxTest, TextSetByTheProgramLosesWhatTheFileCannotStore)
{
    box.setPlainText(QStringLiteral("aΩ€b\nł"));
    EXPECT_EQ(paragraphs(box), QStringList({"a€b", ""}));
    EXPECT_FALSE(box.document()->isUndoAvailable());
    EXPECT_EQ(dropped.count(), 0);

    // The window may apply the net to its boxes too; twice is the same as once.
    keepCp1252Only(box);
    box.setPlainText(QStringLiteral("Ωc"));
    EXPECT_EQ(paragraphs(box), QStringList({"c"}));

    setBoxLines(box, {"un", "deux"});
    EXPECT_EQ(typedLines(box), QStringList({"un", "deux"}));

    // Text set inside a paragraph and across a break: only the added characters are looked
    // at, in every paragraph they reach, and the text around them stays.
    box.setPlainText(QStringLiteral("début\nfin"));
    QTextCursor cursor(box.document());
    cursor.setPosition(3);
    cursor.insertText(QStringLiteral("xΩ\nyłz"));
    EXPECT_EQ(paragraphs(box), QStringList({"débx", "yzut", "fin"}));
}

// Only real line breaks end a line: a paragraph the box wraps over several rows at its width
// and font is still one line, so the notes file keeps it whole at any font or width.
TEST_F(NoteBoxTest, LinesAreTheTypedLinesWhateverTheBoxWraps)
{
    const QString paragraph = QStringList(30, QStringLiteral("paragraphe")).join(QLatin1Char(' '));
    struct Case
    {
        QString text;
        QStringList lines;
    };
    const Case cases[] = {
        {QString(), {}},
        {QStringLiteral("\n"), {""}},
        {QStringLiteral("mot\n"), {"mot"}},
        {QStringLiteral("mot\n\n"), {"mot", ""}},
        {QStringLiteral("un\n\ndeux"), {"un", "", "deux"}},
        {paragraph + QStringLiteral("\nfin"), {paragraph, "fin"}},
        // A line separator the program set is a line break of its own.
        {QStringLiteral("un\u2028deux\n"), {"un", "deux"}},
    };
    for (const int width : {326, 120}) {
        box.resize(width, 200);
        for (const QFont &font :
             {QFont(QStringLiteral("Arial"), 8), QFont(QStringLiteral("Arial"), 24)}) {
            box.setFont(font);
            for (const Case &c : cases) {
                box.setPlainText(c.text);
                EXPECT_EQ(typedLines(box), c.lines)
                    << c.text.left(20).toStdString() << " at " << width << " pixels";
            }
        }
    }
    // The box does wrap the paragraph: what is shown and what is kept differ on purpose.
    box.setPlainText(paragraph);
    QApplication::processEvents();
    EXPECT_GT(box.document()->firstBlock().layout()->lineCount(), 1);
}

} // namespace
} // namespace tavirel
