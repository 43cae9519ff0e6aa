#include "app/controls/page_control.h"
#include "app/fonts.h"
#include "ui_main_window.h"
#include "ui_splash.h"

#include <QDir>
#include <gtest/gtest.h>

TEST(Layout, Shots)
{
    tavirel::installFontSubstitutions();
    const QString dir = qEnvironmentVariable("TAVIREL_LAYOUT_SHOTS");
    if (dir.isEmpty())
        GTEST_SKIP();
    QWidget window;
    Ui::TForm1 ui;
    ui.setupUi(&window);
    window.grab().save(dir + "/main.png");
    for (int i = 0; i < ui.PageControl1->count(); ++i) {
        ui.PageControl1->setActivePage(ui.PageControl1->page(i));
        window.grab().save(dir + QStringLiteral("/page%1.png").arg(i + 1));
    }
    ui.PanListe->raise();
    window.grab().save(dir + "/panliste.png");
    QWidget splash;
    Ui::TSplash sui;
    sui.setupUi(&splash);
    splash.grab().save(dir + "/splash.png");
}
