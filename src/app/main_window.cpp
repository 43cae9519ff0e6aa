#include "app/main_window.h"

#include "app/note_page.h"
#include "app/termination_signals.h"

#include "app/about_texts.h"
#include "app/splash.h"
#include "gui/appearance/pictures.h"
#include "gui/controls/click_label.h"
#include "gui/controls/note_box.h"
#include "gui/controls/page_control.h"
#include "gui/controls/panel.h"
#include "gui/controls/radio_group.h"
#include "gui/dateedit/quick_date_edit.h"
#include "gui/platform/error_guard.h"
#include "gui/platform/help_files.h"
#include "gui/platform/service_messages.h"
#include "gui/reminders/due_list_delegate.h"
#include "ui_main_window.h"

#include "core/common/error.h"

#include <QCloseEvent>
#include <QCoreApplication>
#include <QKeyEvent>
#include <QThread>

#include <utility>

namespace tavirel {

namespace {

// The about page's default texts (CMakeLists.txt), for the translations.
[[maybe_unused]] constexpr const char *defaultAboutTexts[] = {
    QT_TRANSLATE_NOOP("About", "Copyright (c) Tavirel\nDécembre 2026"),
    QT_TRANSLATE_NOOP("About",
                      "L'auteur autorise l'utilisation et la libre diffusion de ce programme."),
};

} // namespace

void showMainWindowPictures(Ui::MainWindow &ui, QWidget &window)
{
    window.setWindowIcon(programIcon());
    for (const auto &[button, name] : {std::pair{ui.leadPageButton, "configuration"},
                                       {ui.optionsPageButton, "options"},
                                       {ui.aboutPageButton, "infos"},
                                       {ui.hideButton, "minimiser"},
                                       {ui.allNotesButton, "visutexte"},
                                       {ui.confirmButton, "validation"},
                                       {ui.helpButton, "aide"}})
        button->setIcon(pictureIcon(QStringLiteral(":/pictures/%1.png").arg(QLatin1String(name))));
    ui.programPicture->setPixmap(picture(QStringLiteral(":/pictures/tavirel.png")));
}

MainWindow::MainWindow(Services &services, QWidget *parent)
    : QWidget(parent, Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                          Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint |
                          Qt::MSWindowsFixedSizeDialogHint),
      m_services(services), m_ui(std::make_unique<Ui::MainWindow>()),
      m_messages(std::make_unique<ServiceMessages>(services))
{
    m_ui->setupUi(this);
    setFixedSize(351, 314);
    showMainWindowPictures(*m_ui, *this);
    move(226, 112);

    m_pages = {m_ui->notePage1, m_ui->notePage2, m_ui->notePage3, m_ui->notePage4,
               m_ui->notePage5, m_ui->notePage6, m_ui->notePage7};
    for (NotePage *page : m_pages)
        page->setModel(&m_model);

    // The font dialog first opens on its own font.
    const QFont dialogFont(QString(defaultFontName), defaultFontSize);
    m_fontDialogValue = FontChoice{dialogFont, palette().color(QPalette::WindowText)};

    // The about page's texts are the build's (a packager sets them); the default ones are
    // translated, another shows as written.
    m_ui->authorshipLabel->setText(QCoreApplication::translate("About", about::authorshipNotice));
    m_ui->mailLink->setText(QCoreApplication::translate("MainWindow", "Mailto : %1")
                                .arg(QString::fromUtf8(about::contactAddress)));
    m_ui->freeUseLabel->setText(QCoreApplication::translate("About", about::freeUseSentence));

    // What is typed must be storable in the Windows-1252 files; a title takes 12 typed
    // characters (a longer stored title is kept whole).
    for (int k = 1; k <= noteCount; ++k) {
        titleEdit(k)->setValidator(new Cp1252Validator(titleEdit(k)));
        limitTypedLength(*titleEdit(k), 12);
        dueDateEdit(k)->setValidator(new Cp1252Validator(dueDateEdit(k)));
    }
    applyDateServices();
    m_ui->dueList->setItemDelegate(new DueListDelegate(m_ui->dueList));
    m_ui->pages->setActivePage(m_ui->aboutPage);
    connectModel();
    connectHandlers();
    connectRepetitions();
    connectPutOffs();
    connectKeys();

    m_dayWatch = std::make_unique<DayWatch>(m_services.clock, m_services.timers);
    connect(m_dayWatch.get(), &DayWatch::newDay, this,
            [this](const QDate &today) { guarded([this, &today] { newDay(today); }); });
    connect(m_dayWatch.get(), &DayWatch::checked, this,
            [this](const QDateTime &now) { guarded([this, &now] { checkReminderTimes(now); }); });

    // Start-up: both files into the model and from there into the controls, then the
    // notification-area icon; the autosave watches the model from then on.
    m_storage = std::make_unique<NotesStorage>(m_model, m_services.dataFolder, m_services.clock,
                                               *m_messages, m_services.dateLocale);
    m_storage->load();
    showAppearance();
    m_services.tray.add();
    m_autosave = std::make_unique<Autosave>(m_model, *m_storage, m_services.clock,
                                            m_services.timers, *m_messages);
    // What other programs change in the files comes in while the window runs.
    m_outsideWatch = std::make_unique<OutsideWatch>(*m_storage, m_services.timers, *m_messages);
    connect(m_storage.get(), &NotesStorage::outsideChangesTaken, this,
            [this] { guarded([this] { outsideVersionTaken(); }); });
    connectOtherVersions();
    // A failing autosave marks the window's title until a save goes through.
    connect(m_autosave.get(), &Autosave::failingChanged, this, [this](bool failing) {
        static const QString failedMark = QStringLiteral("* ");
        if (failing)
            setWindowTitle(failedMark + windowTitle());
        else if (windowTitle().startsWith(failedMark))
            setWindowTitle(windowTitle().mid(failedMark.size()));
    });
}

MainWindow::~MainWindow()
{
    // The note pages go after this class's members: their last signals must find nothing.
    m_autosave->stop();
}

void MainWindow::setSplash(Splash *splash)
{
    m_splash = splash;
}

QLineEdit *MainWindow::titleEdit(int k) const
{
    return m_pages.at(k - 1)->title();
}

QuickDateEdit *MainWindow::dueDateEdit(int k) const
{
    return m_pages.at(k - 1)->dueDate();
}

QPlainTextEdit *MainWindow::bodyEdit(int k) const
{
    return m_pages.at(k - 1)->filledBody();
}

QLineEdit *MainWindow::daysLeftEdit(int k) const
{
    return m_pages.at(k - 1)->daysLeft();
}

QWidget *MainWindow::notePage(int k) const
{
    return m_pages.at(k - 1);
}

void MainWindow::applyDateServices()
{
    Clock &clock = m_services.clock;
    const auto today = [&clock] { return clock.now().date(); };
    QList<QuickDateEdit *> edits{m_ui->todayEdit};
    for (int k = 1; k <= noteCount; ++k)
        edits << dueDateEdit(k);
    for (QuickDateEdit *edit : edits) {
        edit->setDateLocale(m_services.dateLocale);
        edit->setTodayProvider(today);
    }
}

void MainWindow::connectHandlers()
{
    const auto guard = [this](void (MainWindow::*handler)()) {
        return [this, handler] { guarded([this, handler] { (this->*handler)(); }); };
    };
    connect(m_ui->leadPageButton, &QToolButton::clicked, this, guard(&MainWindow::showLeadPage));
    connect(m_ui->optionsPageButton, &QToolButton::clicked, this,
            guard(&MainWindow::showOptionsPage));
    connect(m_ui->aboutPageButton, &QToolButton::clicked, this, guard(&MainWindow::showAboutPage));
    connect(m_ui->hideButton, &QToolButton::clicked, this, guard(&MainWindow::hideToTray));
    connect(m_ui->allNotesButton, &QToolButton::clicked, this, guard(&MainWindow::showAllNotes));
    connect(m_ui->confirmButton, &QToolButton::clicked, this, guard(&MainWindow::confirmDueDates));
    connect(m_ui->helpButton, &QToolButton::clicked, this, guard(&MainWindow::showHelp));
    connect(m_ui->mailLink, &ClickLabel::clicked, this, guard(&MainWindow::openMailLink));
    connect(m_ui->colourSwatch, &Panel::clicked, this, guard(&MainWindow::chooseNoteColour));
    connect(m_ui->fontSwatch, &Panel::clicked, this, guard(&MainWindow::chooseNoteFont));
    connect(m_ui->printChoice, &RadioGroup::clicked, this, guard(&MainWindow::printChosen));
    connect(m_ui->clearAllButton, &QToolButton::clicked, this, guard(&MainWindow::clearAllNotes));
    connect(m_ui->closeDueListButton, &QToolButton::clicked, this,
            guard(&MainWindow::closeDueList));
    m_ui->dueList->viewport()->installEventFilter(this);
    connect(&m_services.tray, &TrayIcon::leftButtonPressed, this, guard(&MainWindow::showFromTray));
    // A click on a due-notes notification, or "Afficher Tavirel" in the icon's menu, brings
    // the window back as a click on the icon does; "Quitter" closes it as its close box does.
    connect(&m_services.tray, &TrayIcon::messageClicked, this, guard(&MainWindow::showFromTray));
    connect(&m_services.tray, &TrayIcon::showRequested, this, guard(&MainWindow::showFromTray));
    connect(&m_services.tray, &TrayIcon::quitRequested, this, [this] { close(); });

    for (int k = 1; k <= noteCount; ++k)
        connect(m_pages.at(k - 1)->clearButton(), &QToolButton::clicked, this,
                [this, k] { guarded([this, k] { clearNote(k); }); });
}

void MainWindow::showEvent(QShowEvent *event)
{
    QWidget::showEvent(event);
    // The window system restoring a minimised window is no new showing.
    if (event->spontaneous())
        return;
    guarded([this] { evaluateAtShowing(); });
    // A termination handled while the showing was under way (its box was up) ends the run:
    // the window, which the window system maps only after this event, never comes on screen.
    if (isTerminating() && !testAttribute(Qt::WA_Mapped))
        setAttribute(Qt::WA_DontShowOnScreen);
}

void MainWindow::closeEvent(QCloseEvent *event)
{
    // A termination has saved already: one termination, one save.
    if (isTerminating()) {
        event->accept();
        return;
    }
    if (saveForClosing()) {
        event->accept();
        // exit(), not quit(): quit() would ask every window to close once more, and a quit
        // request is how the session's end reaches the program (see TerminationSignals). With
        // no loop running (a test closing the window) there is nothing to end, and exit()
        // would make the next loop return at once.
        if (QThread::currentThread()->loopLevel() > 0)
            QCoreApplication::exit(0);
    } else {
        event->ignore();
    }
}

// Saving comes first: a failed save keeps the window (and the tray icon) so the user can try
// again; nothing is lost.
bool MainWindow::saveForClosing()
{
    if (!guarded([this] { saveFiles(); }))
        return false;
    m_services.tray.remove();
    return true;
}

bool MainWindow::saveBeforeQuitting()
{
    return guarded([this] { saveFiles(); });
}

void MainWindow::saveFiles()
{
    m_storage->save();
}

int MainWindow::endForTermination(const QString &recoveryFolder)
{
    if (isTerminating())
        return m_terminationStatus;
    // Nobody is there to answer a box any more: a failure is told on standard error.
    m_storage->beginEnding();
    closeOpenBoxes();
    m_terminationStatus = m_storage->saveAtEnd(recoveryFolder);
    m_services.tray.remove();
    return m_terminationStatus;
}

void MainWindow::hideToTray()
{
    // A window out of sight may stay so for days: what was typed is saved first.
    m_autosave->flush();
    // Its notifications will go through the desktop's service, looked for now, not at start.
    if (m_services.notifications)
        m_services.notifications->prepare();
    // Without a notification area nothing could bring a hidden window back: minimise instead.
    if (!m_services.tray.isAvailable()) {
        showMinimized();
        return;
    }
    hide();
}

void MainWindow::showFromTray()
{
    if (isMinimized())
        showNormal();
    if (!isVisible())
        show(); // runs the show handling again
    raise();
    activateWindow();
}

void MainWindow::showLeadPage()
{
    m_ui->pages->setActivePage(m_ui->leadPage);
}

// The page commands change nothing else when the page in front keeps the focus (a due date
// holding a faulty text): its field has already said why.
void MainWindow::showOptionsPage()
{
    if (!m_ui->pages->setActivePage(m_ui->optionsPage))
        return;
    refreshPrintChoice();
}

void MainWindow::showAboutPage()
{
    m_ui->pages->setActivePage(m_ui->aboutPage);
}

QString MainWindow::helpFolder() const
{
    return m_services.helpFolder.isEmpty() ? m_services.dataFolder : m_services.helpFolder;
}

// The book button names Tavirel.HLP and F1 Tavirel.hlp, one file where names ignore case: here
// either spelling serves both commands, the command's own first.
void MainWindow::showHelp()
{
    openHelp(m_services.shell, helpFolder(),
             {QStringLiteral("Tavirel.HLP"), QStringLiteral("Tavirel.hlp")}, this);
}

void MainWindow::showHelpFile()
{
    openHelp(m_services.shell, helpFolder(),
             {QStringLiteral("Tavirel.hlp"), QStringLiteral("Tavirel.HLP")}, this);
}

void MainWindow::openMailLink()
{
    m_services.shell.openUrl(
        QUrl(QStringLiteral("mailto:") + QString::fromUtf8(about::contactAddress)));
}

bool MainWindow::eventFilter(QObject *watched, QEvent *event)
{
    // A double click anywhere in the due-notes list, on a row or below the last one.
    if (watched == m_ui->dueList->viewport() && event->type() == QEvent::MouseButtonDblClick)
        guarded([this] { openDueNote(); });
    return QWidget::eventFilter(watched, event);
}

} // namespace tavirel
