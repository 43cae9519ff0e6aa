// The information box put on screen ahead of the code that shows it.
#include "gui/platform/qt_services.h"

#include <QApplication>
#include <QLabel>
#include <QMessageBox>
#include <QTimer>

#include "support/modal_dialog.h"

#include <gtest/gtest.h>

namespace tavirel {
namespace {

const QString kDue = QStringLiteral("Vous avez au moins 1 note à écheance");

QList<QMessageBox *> visibleBoxes()
{
    QList<QMessageBox *> boxes;
    for (QWidget *window : QApplication::topLevelWidgets())
        if (auto *box = qobject_cast<QMessageBox *>(window); box && box->isVisible())
            boxes << box;
    return boxes;
}

TEST(MessageAhead, IsOnScreenAtOnceAndTheLaterShowingWaitsForItInsteadOfShowingAnother)
{
    QtDialogs dialogs;
    dialogs.showMessageAhead(kDue);
    const QList<QMessageBox *> shown = visibleBoxes();
    ASSERT_EQ(shown.size(), 1);
    EXPECT_EQ(shown.first()->text(), kDue);
    EXPECT_EQ(shown.first()->windowTitle(), programTitle());
    EXPECT_TRUE(shown.first()->isModal());

    int boxesWhileWaiting = -1;
    QTimer::singleShot(50, [&] {
        boxesWhileWaiting = int(visibleBoxes().size());
        for (QMessageBox *box : visibleBoxes()) // a second box must not hang the test
            box->accept();
    });
    dialogs.showMessage(kDue); // returns once the box ahead is closed
    EXPECT_EQ(boxesWhileWaiting, 1);
    EXPECT_TRUE(visibleBoxes().isEmpty());
}

TEST(MessageAhead, AlreadyClosedItIsNotShownAgain)
{
    QtDialogs dialogs;
    dialogs.showMessageAhead(kDue);
    visibleBoxes().first()->accept();

    bool another = false;
    test::whenModalShows<QMessageBox>([&another](QMessageBox &box) {
        another = true;
        box.accept();
    });
    dialogs.showMessage(kDue);
    EXPECT_FALSE(another);
    // The next message of the same text is an ordinary box again.
    dialogs.showMessage(kDue);
    EXPECT_TRUE(another);
}

TEST(MessageAhead, AnotherMessageMeanwhileIsABoxOfItsOwn)
{
    QtDialogs dialogs;
    dialogs.showMessageAhead(kDue);
    QMessageBox *ahead = visibleBoxes().first();

    // The new box comes in front of the one ahead.
    QString other;
    QTimer poll;
    QObject::connect(&poll, &QTimer::timeout, [&other, &poll, ahead] {
        auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget());
        if (!box || box == ahead || !box->isVisible())
            return;
        poll.stop();
        other = box->text();
        box->accept();
    });
    poll.start(10);
    dialogs.showMessage(QStringLiteral("Un enregistrement interrompu a été gardé"));
    EXPECT_EQ(other, QStringLiteral("Un enregistrement interrompu a été gardé"));
    EXPECT_TRUE(ahead->isVisible());

    // Its showing comes: the box ahead takes the keyboard back from the one that has gone.
    QWidget *active = nullptr;
    QTimer::singleShot(50, ahead, [ahead, &active] {
        active = QApplication::activeWindow();
        ahead->accept();
    });
    dialogs.showMessage(kDue);
    EXPECT_EQ(active, ahead);
    EXPECT_TRUE(visibleBoxes().isEmpty());
}

} // namespace
} // namespace tavirel
