#include "core/reminders/due_dates.h"

#include "core/common/error.h"
#include "core/dates/date_conversions.h"
#include "core/dates/day_number.h"
#include "core/reminders/put_off.h"
#include "core/storage/data_folder.h"
#include "core/storage/recovery.h"
#include "core/storage/settings.h"

#include <QCoreApplication>
#include <array>

namespace tavirel {

qint64 daysLeft(const QDate &dueDate, const QDate &today)
{
    Q_ASSERT(dueDate.isValid() && today.isValid());
    return dayNumber(dueDate) - dayNumber(today);
}

bool isDue(DaysLeft daysLeft, int lead)
{
    return daysLeft.has_value() && *daysLeft <= lead;
}

DaysLeft daysLeftOfText(const QString &dueDateText, const QDate &today, const DateLocale &locale)
{
    if (dueDateText.isEmpty())
        return std::nullopt;
    return daysLeft(dateFromText(dueDateText, locale, today), today);
}

QString dueMessage()
{
    return QCoreApplication::translate("DueDates", "Vous avez au moins 1 note à écheance");
}

bool anyNoteDue(const std::array<QString, noteCount> &dueDates, int leadIndex, const QDate &today,
                const DateLocale &locale)
{
    const std::optional<ReminderLead> choice = reminderLead(leadIndex);
    if (!choice)
        return false;
    const int lead = choice->days.toInt();
    for (const QString &text : dueDates) {
        try {
            if (isDue(daysLeftOfText(text, today, locale), lead))
                return true;
        } catch (const Error &) {
            // Not a date: that note is not due.
        }
    }
    return false;
}

QString noteTitleOrNumber(int k, const QString &title)
{
    return title.isEmpty() ? QCoreApplication::translate("DueDates", "Note %1").arg(k) : title;
}

QString numberedNoteName(int k, const QString &title)
{
    return title.isEmpty() ? QCoreApplication::translate("DueDates", "Note %1").arg(k)
                           : QCoreApplication::translate("MainWindow", "Note %1 : %2")
                                 .arg(QString::number(k), title);
}

QString dueNotificationText(const QList<DueNote> &notes)
{
    QStringList lines;
    for (const DueNote &note : notes) {
        lines << QCoreApplication::translate("DueDates", "%1 : %2")
                     .arg(noteTitleOrNumber(note.number, note.title), note.dueDate);
    }
    return lines.join(QLatin1Char('\n'));
}

std::optional<ReminderLead> reminderLead(int index)
{
    // "jour" stays singular for one day only.
    static const std::array<const char *, 5> captions{
        QT_TRANSLATE_NOOP("DueDates", " Rappel d'écheance 1 jour avant"),
        QT_TRANSLATE_NOOP("DueDates", " Rappel d'écheance 2 jours avant"),
        QT_TRANSLATE_NOOP("DueDates", " Rappel d'écheance 5 jours avant"),
        QT_TRANSLATE_NOOP("DueDates", " Rappel d'écheance 15 jours avant"),
        QT_TRANSLATE_NOOP("DueDates", " Rappel d'écheance 30 jours avant"),
    };
    static const std::array<const char16_t *, 5> days{u"1", u"2", u"5", u"15", u"30"};

    if (index < 0 || index >= int(captions.size()))
        return std::nullopt;
    return ReminderLead{QCoreApplication::translate("DueDates", captions[index]),
                        QString::fromUtf16(days[index])};
}

QStringList dueMessageChoices()
{
    return {QCoreApplication::translate("DueDates", "Dans une heure"),
            QCoreApplication::translate("DueDates", "Demain"),
            QCoreApplication::translate("DueDates", "Dans une semaine")};
}

bool firstShowingWarns(const QString &dataFolder, const QDateTime &now, const DateLocale &locale)
{
    if (!isThere(notesFilePath(dataFolder)))
        return false;
    // Missing keys read as the window's own start: no due date, the second lead.
    const SettingsFileReading file = readSettings(settingsFilePath(dataFolder), Settings{});
    if (file.reading != FileReading::Read)
        return false;
    // A note put off counts as one without a due date here.
    std::array<QString, noteCount> dueDates = file.settings.dueDates;
    for (int slot = 0; slot < noteCount; ++slot) {
        const std::optional<PutOff> putOff = putOffFromStored(file.settings.putOffs.at(slot));
        if (putOff &&
            putOffHolds(*putOff, file.settings.putOffDueDates.at(slot), dueDates.at(slot), now))
            dueDates.at(slot).clear();
    }
    return anyNoteDue(dueDates, file.settings.leadIndex, now.date(), locale);
}

} // namespace tavirel
