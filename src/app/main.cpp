#include "app/fonts.h"
#include "app/main_window.h"
#include "app/single_instance.h"
#include "app/splash.h"
#include "app/termination_signals.h"
#include "gui/platform/error_guard.h"
#include "gui/platform/qt_services.h"
#include "gui/printing/qt_printing.h"
#include "gui/reminders/alarm_sound.h"

#include <QApplication>
#include <QIcon>
#include <QLibraryInfo>
#include <QSessionManager>
#include <QTranslator>

using namespace tavirel;

int main(int argc, char **argv)
{
    QApplication app(argc, argv);
    QApplication::setApplicationName(programTitle());
    // The window hides to the notification area and message boxes may close while it is
    // hidden: the program ends when its window is closed, not when no window is left.
    QApplication::setQuitOnLastWindowClosed(false);

    // Only one copy per data folder: a second start brings the running copy back.
    const QString dataFolder = QCoreApplication::applicationDirPath();
    SingleInstance instance(dataFolder);
    if (instance.otherCopyAnswered())
        return 0;

    QtClock clock;
    QtDialogs dialogs;
    CanberraAlarm alarm;
    QtShell shell;
    QtPause pause;
    QtTrayIcon tray;
    QtPrinting printing;
    Services services{
        clock, dialogs, alarm, shell, pause, tray, printing, dataFolder, programDateLocale()};
    setErrorReporter([&dialogs](const QString &text) { dialogs.showError(text); });

    // The splash window is on screen from its creation until the first evaluation hides it.
    // It comes first, so something shows while the main window reads its files.
    TSplash splash(nullptr, TSplash::Content::Later);
    splash.show();
    QGuiApplication::sync(); // on screen now; its text follows
    // The faces the windows name are found before anything is laid out in them.
    installFontSubstitutions();
    splash.buildContent();
    QApplication::processEvents(QEventLoop::ExcludeUserInputEvents);

    // What the first window does not need comes after it.
    QIcon icon;
    for (const char *size : {"16", "32", "48"})
        icon.addFile(QStringLiteral(":/icons/tavirel-%1.png").arg(QLatin1String(size)));
    QApplication::setWindowIcon(icon); // the main window's and the notification area's
    // Qt's own dialogs (print, colour, font) speak French like the rest of the program.
    QTranslator qtFrench;
    if (qtFrench.load(QStringLiteral("qtbase_fr"),
                      QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
        QApplication::installTranslator(&qtFrench);

    TForm1 form(services);
    form.setSplash(&splash);

    QObject::connect(&instance, &SingleInstance::showRequested, &form,
                     [&form] { guarded([&form] { form.WMIconeNotification(); }); });
    // Logging out, shutting down or being told to end saves as closing does.
    QObject::connect(&app, &QGuiApplication::commitDataRequest, &form,
                     [&form](QSessionManager &) { form.saveBeforeQuitting(); });
    TerminationSignals terminationSignals;
    QObject::connect(&terminationSignals, &TerminationSignals::terminationRequested, &form,
                     [&form] {
                         form.saveBeforeQuitting();
                         QCoreApplication::quit();
                     });

    form.show();
    return QApplication::exec();
}
