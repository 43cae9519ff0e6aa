// The main window's due-date handlers: the evaluation at every showing, the confirmation of
// due dates, the reminder lead and the due-notes list.
#include "app/main_window.h"

#include "app/splash.h"
#include "core/common/error.h"
#include "core/dates/date_conversions.h"
#include "core/reminders/due_dates.h"
#include "core/storage/recovery.h"
#include "core/storage/settings.h"
#include "gui/controls/page_control.h"
#include "gui/controls/radio_group.h"
#include "gui/dateedit/quick_date_edit.h"
#include "gui/platform/error_guard.h"
#include "ui_main_window.h"

#include <QApplication>
#include <QScopeGuard>
#include <QTimer>
#include <algorithm>

namespace tavirel {

namespace {
const QString kPastDateMessage =
    QStringLiteral("la date sélectionnée est antérieure à la date du jour\r"
                   "                 Veuillez choisir une autre date");
constexpr int kSplashMilliseconds = 3500;

// What the due list shows for a due note: its title, or for a note without one the name its
// tab has from the layout ("Note1" to "Note7"), so that every due row says which note it is.
QString dueRowText(int k, const QString &title)
{
    return title.isEmpty() ? QStringLiteral("Note") + QString::number(k) : title;
}

} // namespace

std::array<DaysLeft, noteCount> MainWindow::daysLeftOfNotes(const QDate &today,
                                                            QStringList &unreadable) const
{
    std::array<DaysLeft, noteCount> left{};
    for (int k = 1; k <= noteCount; ++k) {
        // A note without a due date is simply not due. A date text that does not read (only a
        // settings file edited by hand can hold one) must not keep the other notes from being
        // warned about: the note counts as not due and its text is reported by the caller.
        try {
            left.at(k - 1) = daysLeftOfText(dueDateEdit(k)->text(), today, m_services.dateLocale);
        } catch (const Error &error) {
            unreadable << error.message();
        }
    }
    return left;
}

std::array<DaysLeft, noteCount> MainWindow::computeDaysLeft(const QDate &today,
                                                            QStringList &unreadable)
{
    const std::array<DaysLeft, noteCount> left = daysLeftOfNotes(today, unreadable);
    for (int k = 1; k <= noteCount; ++k) {
        const DaysLeft days = left.at(k - 1);
        daysLeftEdit(k)->setText(days ? QString::number(*days) : QString());
    }
    return left;
}

void MainWindow::setHighlighted(int k, bool highlighted)
{
    m_ui->pages->setHighlighted(notePage(k), highlighted);
}

bool MainWindow::isHighlighted(int k) const
{
    return m_ui->pages->isHighlighted(notePage(k));
}

void MainWindow::evaluateAtShowing()
{
    QStringList unreadable;
    evaluateDueDates(unreadable, Showing::Window);
    // A run ending for a termination reports nothing more.
    if (!unreadable.isEmpty() && !m_terminating)
        throw combinedError(unreadable);
}

void MainWindow::evaluateDueDates(QStringList &unreadable, Showing showing)
{
    // However the run ends, the splash window must not stay on screen saying no note is due.
    bool splashHandled = false;
    const auto hideSplash = qScopeGuard([this, &splashHandled] {
        if (!splashHandled && m_splash)
            m_splash->hide();
    });

    const QDate clockToday = m_services.clock.now().date();
    m_evaluatedDay = clockToday;
    m_ui->todayEdit->setText(textFromDate(clockToday, m_services.dateLocale));
    const int lead = integerFromText(m_ui->leadDaysEdit->text());
    m_ui->dueList->clear();
    const QDate today = dateFromText(m_ui->todayEdit->text(), m_services.dateLocale, clockToday);
    const std::array<DaysLeft, noteCount> left = computeDaysLeft(today, unreadable);

    const int choice = m_ui->leadChoice->itemIndex();
    if (choice < 0 || choice > 4)
        return;

    const bool anyDue =
        std::any_of(left.begin(), left.end(), [lead](DaysLeft days) { return isDue(days, lead); });
    if (!anyDue && showing == Showing::NewDay) {
        for (int k = 1; k <= noteCount; ++k)
            setHighlighted(k, false);
        return;
    }
    // Each step that handles events may handle a termination, which ends the run: the showing
    // stops there, with no splash pause, no box and no alarm after it.
    if (!anyDue) {
        QApplication::processEvents();
        if (m_terminating)
            return;
        m_ui->dueListPanel->hide();
        if (m_splash)
            m_splash->showNow();
        if (m_terminating)
            return;
        m_services.pause.pause(kSplashMilliseconds);
        if (m_terminating)
            return;
        if (m_splash)
            m_splash->hide();
        splashHandled = true;
        for (int k = 1; k <= noteCount; ++k)
            setHighlighted(k, false);
        return;
    }

    QApplication::processEvents();
    if (m_terminating)
        return;
    if (m_splash)
        m_splash->hide();
    splashHandled = true;
    for (int k = 1; k <= noteCount; ++k) {
        if (isDue(left.at(k - 1), lead)) {
            setHighlighted(k, true);
            m_ui->dueList->insertItem(k - 1, dueRowText(k, titleEdit(k)->text()));
        } else {
            m_ui->dueList->insertItem(k - 1, QString());
        }
    }
    m_services.dialogs.showMessage(dueMessage());
    if (m_terminating)
        return;
    m_ui->dueListPanel->raise();
    m_ui->dueListPanel->show();
    m_services.sound.playAlarm();
}

void MainWindow::connectDayWatch()
{
    m_midnightTimer = new QTimer(this);
    m_midnightTimer->setObjectName(QStringLiteral("midnightTimer"));
    m_midnightTimer->setSingleShot(true);
    m_minuteTimer = new QTimer(this);
    m_minuteTimer->setInterval(60 * 1000);
    const auto check = [this] { guarded([this] { checkNewDay(); }); };
    connect(m_midnightTimer, &QTimer::timeout, this, check);
    connect(m_minuteTimer, &QTimer::timeout, this, check);
    m_minuteTimer->start();
    armMidnightTimer();
}

void MainWindow::armMidnightTimer()
{
    // A second past the start of the next day, from the wall clock as it stands now; re-armed
    // at every check. Where the clocks go forward at midnight, 00:00 does not exist that day
    // and the day starts at its first valid time (01:00, say). A day the time zone skips
    // altogether has no start at all: the minute timer alone then sees the new day.
    const QDateTime now = m_services.clock.now();
    const QDateTime nextDay = now.date().addDays(1).startOfDay().addSecs(1);
    if (!now.isValid() || !nextDay.isValid()) {
        m_midnightTimer->stop();
        return;
    }
    m_midnightTimer->start(int(std::clamp<qint64>(now.msecsTo(nextDay), 1000, 86400000)));
}

void MainWindow::checkNewDay()
{
    if (m_midnightTimer)
        armMidnightTimer();
    const QDate today = m_services.clock.now().date();
    // Before the first showing there is nothing to compare with: that showing evaluates.
    if (!m_evaluatedDay.isValid() || today == m_evaluatedDay)
        return;
    if (!isVisible() || isMinimized()) {
        m_evaluatedDay = today;
        notifyDueNotes(today);
        return;
    }
    // Unreadable dates were reported at the showing; a new day does not ask again.
    QStringList unreadable;
    evaluateDueDates(unreadable, Showing::NewDay);
}

void MainWindow::notifyDueNotes(const QDate &today)
{
    const std::optional<int> lead = tryIntegerFromText(m_ui->leadDaysEdit->text());
    if (!lead)
        return;
    if (m_notifiedDay != today) {
        m_notifiedDay = today;
        m_notifiedNotes.clear();
    }
    QStringList unreadable; // reported when the window shows
    const std::array<DaysLeft, noteCount> left = daysLeftOfNotes(today, unreadable);
    QList<DueNote> due;
    for (int k = 1; k <= noteCount; ++k) {
        if (isDue(left.at(k - 1), *lead) && !m_notifiedNotes.contains(k))
            due << DueNote{k, titleEdit(k)->text(), dueDateEdit(k)->text()};
    }
    if (due.isEmpty())
        return;
    for (const DueNote &note : due)
        m_notifiedNotes.insert(note.number);
    // Without a notification area or service, the window itself comes back and warns. A
    // hidden window comes back through a showing, which evaluates; a minimised one (where
    // there is no notification area) is only restored, which is no showing: it evaluates here,
    // as a visible window does at a new day.
    if (!m_services.tray.canShowMessages()) {
        const bool showingEvaluates = !isVisible();
        showFromTray();
        if (!showingEvaluates && !m_terminating) {
            QStringList unreadable; // reported at the showing already
            evaluateDueDates(unreadable, Showing::NewDay);
        }
        return;
    }
    m_services.tray.showMessage(QStringLiteral("Tavirel"), dueNotificationText(due));
    m_services.sound.playAlarm();
}

void MainWindow::confirmDueDates()
{
    saveFiles();
    const int lead = integerFromText(m_ui->leadDaysEdit->text());
    const QDate today =
        dateFromText(m_ui->todayEdit->text(), m_services.dateLocale, m_services.clock.now().date());
    QStringList unreadable;
    const std::array<DaysLeft, noteCount> left = computeDaysLeft(today, unreadable);

    if (std::any_of(left.begin(), left.end(),
                    [lead](DaysLeft days) { return isDue(days, lead); })) {
        for (int k = 1; k <= noteCount; ++k)
            if (isDue(left.at(k - 1), lead))
                setHighlighted(k, true);
        m_services.dialogs.showMessage(dueMessage());
        m_services.sound.playAlarm();
    } else {
        for (int k = 1; k <= noteCount; ++k)
            setHighlighted(k, false);
    }

    if (std::any_of(left.begin(), left.end(), [](DaysLeft days) { return days && *days < 0; })) {
        // Every note at or beyond the lead loses its highlight, one due in exactly the lead
        // (highlighted just above) included: a past date asks for a new choice, and only the
        // notes strictly inside the lead stay marked meanwhile. A note without a due date is
        // beyond any lead.
        for (int k = 1; k <= noteCount; ++k) {
            const DaysLeft days = left.at(k - 1);
            if (!days || *days >= lead)
                setHighlighted(k, false);
        }
        m_services.dialogs.showMessage(kPastDateMessage);
    }

    if (!unreadable.isEmpty())
        throw combinedError(unreadable);
}

// The tab follows a newly typed or picked date at once, as the evaluation would mark it; while
// the text is not yet a date (typing in progress), or the lead is not a number, it stays as it is.
// An erased date leaves a note without a due date, which is not due.
void MainWindow::dueDateChanged(int k)
{
    if (dueDateEdit(k)->text().isEmpty()) {
        setHighlighted(k, false);
        return;
    }
    const QDate today = m_services.clock.now().date();
    int lead = 0;
    QDate due;
    try {
        lead = integerFromText(m_ui->leadDaysEdit->text());
        due = dateFromText(dueDateEdit(k)->text(), m_services.dateLocale, today);
    } catch (const Error &) {
        return;
    }
    setHighlighted(k, isDue(daysLeft(due, today), lead));
}

void MainWindow::leadChosen()
{
    const std::optional<ReminderLead> choice = reminderLead(m_ui->leadChoice->itemIndex());
    if (!choice)
        return;
    m_ui->leadCaption->setText(choice->caption);
    m_ui->leadDaysEdit->setText(choice->days);
}

void MainWindow::openDueNote()
{
    // Only the rows the list has: after a failed evaluation it may have none.
    const int rows = std::min(m_ui->dueList->count(), noteCount);
    for (int i = 0; i < rows; ++i) {
        if (m_ui->dueList->item(i)->isSelected())
            m_ui->pages->setActivePage(notePage(i + 1));
    }
    m_ui->dueListPanel->hide();
}

void MainWindow::closeDueList()
{
    m_ui->dueListPanel->hide();
}

} // namespace tavirel
