// The user guide's window, on the guides the program ships in its resources, one per language
// (linked in with the program's pictures, hence a test of the program rather than of the widget
// library).
#include "core/language/language.h"
#include "core/text/cp1252.h"
#include "gui/help/help_window.h"
#include "gui/platform/qt_services.h"

#include <QFile>
#include <QListWidget>
#include <QPointer>
#include <QScrollBar>
#include <QTest>
#include <QTextBlock>
#include <QTextBrowser>
#include <QTextDocument>
#include <QTextFragment>
#include <QTranslator>
#include <gtest/gtest.h>

#include <memory>
#include <ostream>

// Readable values in failure messages.
inline void PrintTo(const QString &text, std::ostream *out)
{
    *out << '"' << text.toStdString() << '"';
}

namespace tavirel {
namespace {

QTextBrowser *textOf(HelpWindow &window)
{
    return window.findChild<QTextBrowser *>(QStringLiteral("HelpText"));
}

QListWidget *contentsOf(HelpWindow &window)
{
    return window.findChild<QListWidget *>(QStringLiteral("HelpContents"));
}

TEST(HelpWindow, ShowsTheGuideWithOneContentsEntryPerSection)
{
    HelpWindow window;
    EXPECT_EQ(window.windowTitle(), QStringLiteral("Aide de Tavirel"));
    ASSERT_NE(textOf(window), nullptr);
    ASSERT_NE(contentsOf(window), nullptr);
    EXPECT_EQ(window.contents(),
              QStringList(
                  {QStringLiteral("La fenêtre"), QStringLiteral("Les notes"),
                   QStringLiteral("Échéances et rappel"), QStringLiteral("Plus tard, à une heure"),
                   QStringLiteral("Échéances qui reviennent"), QStringLiteral("Saisir une date"),
                   QStringLiteral("La zone de notification"),
                   QStringLiteral("Impression et vue d'ensemble"),
                   QStringLiteral("Effacer des notes"), QStringLiteral("Couleur et police"),
                   QStringLiteral("Autres versions des notes"), QStringLiteral("Vos fichiers")}));
    // What the guide is for: a few facts each section must give.
    const QString text = textOf(window)->toPlainText();
    for (const char *fact : {"1, 2, 5, 15 ou 30 jours", "25/12/2026", "pour la date du jour",
                             "Afficher Tavirel", "Toutes les Notes", "dans 31\njours", "Notes.not",
                             "Tavirel.ini", "dossier de\ndonnées", "Échéance suivante"})
        EXPECT_TRUE(text.simplified().contains(QString::fromUtf8(fact).simplified())) << fact;
}

// The guide's languages: French, the program's own, and every shipped translation.
QStringList guideLanguages()
{
    return QStringList{QString()} + shippedLanguages();
}

std::string nameOf(const QString &language)
{
    return language.isEmpty() ? std::string("fr") : language.toStdString();
}

// The sections' anchors, in order.
QStringList anchorsOf(QTextDocument *document)
{
    QStringList anchors;
    for (QTextBlock block = document->begin(); block.isValid(); block = block.next()) {
        if (block.blockFormat().headingLevel() != 2)
            continue;
        for (auto it = block.begin(); !it.atEnd(); ++it)
            anchors << it.fragment().charFormat().anchorNames();
    }
    return anchors;
}

// Each language has a guide of its own, with the French guide's sections in the same order.
TEST(HelpWindow, EachLanguageHasItsGuideWithTheSameSections)
{
    HelpWindow french;
    const QStringList frenchAnchors = anchorsOf(textOf(french)->document());
    ASSERT_EQ(frenchAnchors.size(), 12);
    for (const QString &language : shippedLanguages()) {
        EXPECT_EQ(HelpWindow::guideSource(language),
                  QStringLiteral("qrc:/help/guide_%1.html").arg(language));
        HelpWindow window(nullptr, language);
        EXPECT_EQ(anchorsOf(textOf(window)->document()), frenchAnchors) << nameOf(language);
        EXPECT_EQ(window.contents().size(), frenchAnchors.size()) << nameOf(language);
        EXPECT_NE(window.contents(), french.contents()) << nameOf(language);
    }
}

// The contents' entries show whole in every language: the list is as wide as the longest.
TEST(HelpWindow, EveryContentsEntryShowsWhole)
{
    for (const QString &language : guideLanguages()) {
        HelpWindow window(nullptr, language);
        window.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
        QListWidget *contents = contentsOf(window);
        for (int row = 0; row < contents->count(); ++row) {
            const QRect entry = contents->visualItemRect(contents->item(row));
            const int needed =
                contents->fontMetrics().horizontalAdvance(contents->item(row)->text());
            EXPECT_LE(needed, contents->viewport()->width() - entry.left())
                << nameOf(language) << ": " << contents->item(row)->text().toStdString();
        }
        EXPECT_GE(textOf(window)->width(), 480) << nameOf(language);
    }
    // A language without a guide of its own has the French one.
    EXPECT_EQ(HelpWindow::guideSource(QStringLiteral("nl")),
              QStringLiteral("qrc:/help/guide.html"));
    EXPECT_EQ(HelpWindow::guideSource(QString()), QStringLiteral("qrc:/help/guide.html"));
}

// The guide is text the user reads in the program: in Windows-1252, like every other, and every
// picture and link in it leads somewhere.
TEST(HelpWindow, TheGuideHoldsOnlyStorableTextAndNothingBroken)
{
    for (const QString &language : guideLanguages()) {
        HelpWindow window(nullptr, language);
        QTextDocument *document = textOf(window)->document();
        // Each picture stands in the plain text as one object replacement character.
        const QString text = document->toPlainText().remove(QChar::ObjectReplacementCharacter);
        ASSERT_GT(text.size(), 2000) << nameOf(language);
        for (const QChar c : text)
            EXPECT_TRUE(isCp1252Storable(c))
                << nameOf(language) << " U+" << QString::number(c.unicode(), 16).toStdString();

        QStringList anchors;
        QStringList links;
        int images = 0;
        for (QTextBlock block = document->begin(); block.isValid(); block = block.next()) {
            for (auto it = block.begin(); !it.atEnd(); ++it) {
                const QTextCharFormat format = it.fragment().charFormat();
                anchors << format.anchorNames();
                if (format.isAnchor() && !format.anchorHref().isEmpty())
                    links << format.anchorHref();
                if (format.isImageFormat()) {
                    ++images;
                    const QUrl url =
                        textOf(window)->source().resolved(QUrl(format.toImageFormat().name()));
                    EXPECT_TRUE(QFile::exists(QLatin1Char(':') + url.path()))
                        << nameOf(language) << ' ' << url.toString().toStdString();
                    EXPECT_FALSE(document->resource(QTextDocument::ImageResource, url).isNull())
                        << nameOf(language) << ' ' << url.toString().toStdString();
                }
            }
        }
        EXPECT_GE(images, 7) << nameOf(language); // the toolbar's buttons
        ASSERT_FALSE(links.isEmpty()) << nameOf(language);
        for (const QString &link : links) {
            ASSERT_TRUE(link.startsWith(QLatin1Char('#'))) << link.toStdString();
            EXPECT_TRUE(anchors.contains(link.mid(1)))
                << nameOf(language) << ' ' << link.toStdString();
        }
    }
}

// The guide names the window's controls, menus and lists as the program shows them in the
// guide's language: a translation that changes leaves no guide behind.
TEST(HelpWindow, TheGuideNamesWhatTheProgramShowsInItsLanguage)
{
    struct Shown
    {
        const char *context;
        const char *text;
    };
    const Shown shown[] = {
        {"MainWindow", "NOTES A ECHEANCES"},
        {"MainWindow", "&Fermer la fenetre"},
        {"MainWindow", "Impression des notes"},
        {"MainWindow", "Toutes les Notes"},
        {"MainWindow", "Échéance suivante"},
        {"MainWindow", "Ne plus rappeler"},
        {"DueDates", "Dans une heure"},
        {"Repetition", "Chaque mois"},
        {"TrayIcon", "Afficher Tavirel"},
        {"TrayIcon", "Quitter"},
        {"OtherVersionsWindow", "Garder les deux"},
        {"OtherVersionsWindow", "&Régler cette version"},
    };
    for (const QString &language : guideLanguages()) {
        QTranslator program;
        QTranslator qt;
        ASSERT_TRUE(installTranslations(language, QStringLiteral(TAVIREL_BUILT_PROGRAM_FOLDER),
                                        program, qt))
            << nameOf(language);
        HelpWindow window(nullptr, language);
        EXPECT_EQ(window.windowTitle(),
                  QCoreApplication::translate("HelpWindow", "Aide de Tavirel"));
        const QString text = textOf(window)->toPlainText().simplified();
        for (const Shown &s : shown) {
            const QString words = QCoreApplication::translate(s.context, s.text).remove(u'&');
            EXPECT_TRUE(text.contains(words)) << nameOf(language) << ": " << words.toStdString();
        }
        QCoreApplication::removeTranslator(&program);
        QCoreApplication::removeTranslator(&qt);
    }
}

TEST(HelpWindow, AContentsEntryBringsItsSectionToTheTop)
{
    HelpWindow window;
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    // The scroll range follows the text's layout a moment after the showing, before any
    // click of the user's could come.
    QTextBrowser *shown = textOf(window);
    ASSERT_TRUE(QTest::qWaitFor([shown] {
        return shown->verticalScrollBar()->maximum() ==
               qRound(shown->document()->size().height()) - shown->viewport()->height();
    }));
    QTextBrowser *text = textOf(window);
    QScrollBar *scroll = text->verticalScrollBar();
    const int last = contentsOf(window)->count() - 1;

    // The text's top line, read where the view shows it.
    const auto topLine = [text] {
        QTextCursor cursor = text->cursorForPosition(QPoint(4, 4));
        return cursor.block().text().trimmed();
    };

    contentsOf(window)->setCurrentRow(4);
    EXPECT_GT(scroll->value(), 0);
    EXPECT_EQ(topLine(), window.contents().at(4));

    // The last section is shorter than the view: the text goes as far as it can, and the
    // section's heading is in sight.
    contentsOf(window)->setCurrentRow(last);
    EXPECT_EQ(scroll->value(), scroll->maximum());
    const QTextCursor lastHeading =
        text->document()->find(window.contents().at(last), 0, QTextDocument::FindCaseSensitively);
    ASSERT_FALSE(lastHeading.isNull());
    EXPECT_TRUE(text->viewport()->rect().contains(text->cursorRect(lastHeading)));

    contentsOf(window)->setCurrentRow(2);
    EXPECT_EQ(topLine(), window.contents().at(2));

    // Scrolled away, a click on the entry already chosen goes back to its section.
    scroll->setValue(0);
    const QRect entry = contentsOf(window)->visualItemRect(contentsOf(window)->item(2));
    QTest::mouseClick(contentsOf(window)->viewport(), Qt::LeftButton, {}, entry.center());
    EXPECT_EQ(topLine(), window.contents().at(2));
}

TEST(HelpWindow, OneWindowPerOwnerBroughtBackAndClosedWithIt)
{
    auto owner = std::make_unique<QWidget>();
    QtShell shell;
    shell.showGuide(owner.get());
    auto *first = owner->findChild<HelpWindow *>();
    ASSERT_NE(first, nullptr);
    EXPECT_TRUE(first->isVisible());
    EXPECT_TRUE(first->isWindow());

    // Asked again: the same window, not a second one.
    EXPECT_EQ(HelpWindow::showGuide(owner.get()), first);
    EXPECT_EQ(owner->findChildren<HelpWindow *>().size(), 1);

    // Escape closes it, and it goes; the next request makes a new one.
    QPointer<HelpWindow> closed = first;
    QTest::keyClick(first, Qt::Key_Escape);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(closed.isNull());
    QPointer<HelpWindow> second = HelpWindow::showGuide(owner.get());
    ASSERT_FALSE(second.isNull());

    // The owner's end closes it too.
    owner.reset();
    EXPECT_TRUE(second.isNull());
}

} // namespace
} // namespace tavirel
