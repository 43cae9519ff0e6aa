#include "core/notes/due_report.h"

#include "core/common/error.h"
#include "core/dates/date_conversions.h"
#include "core/notes/due_evaluation.h"
#include "core/notes/notes_model.h"
#include "core/reminders/due_dates.h"
#include "core/storage/data_folder.h"
#include "core/storage/notes_file.h"
#include "core/storage/settings.h"

#include <QCoreApplication>
#include <QDir>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

namespace tavirel {

namespace {

QString readingProblem(FileReading reading, const QString &path)
{
    const QString native = QDir::toNativeSeparators(path);
    switch (reading) {
    case FileReading::Read:
        break;
    case FileReading::Missing:
        return QCoreApplication::translate("NotesStorage", "Impossible d'ouvrir le fichier %1")
            .arg(native);
    case FileReading::CannotOpen:
        return QCoreApplication::translate("NotesStorage", "Le fichier %1 n'a pas pu être lu")
            .arg(native);
    case FileReading::NotUnderstood:
        return QCoreApplication::translate("NotesStorage", "Le fichier %1 n'a pas été compris")
            .arg(native);
    }
    return {};
}

} // namespace

DueReport dueReport(const QString &dataFolder, const QDate &today, const DateLocale &locale)
{
    const QString notesPath = notesFilePath(dataFolder);
    const QString settingsPath = settingsFilePath(dataFolder);
    // The notes file is only checked, not read: the due dates are all in the settings file,
    // and the window would report a notes file that does not read first.
    const FileReading notes = checkNotesFile(notesPath);
    const SettingsFileReading settings = readSettings(settingsPath, Settings{});
    QStringList problems;
    if (notes == FileReading::CannotOpen || notes == FileReading::NotUnderstood)
        problems << readingProblem(notes, notesPath);
    if (settings.reading == FileReading::CannotOpen)
        problems << readingProblem(settings.reading, settingsPath);
    // Missing beside the settings file (deleted, not synchronised yet), it is told as the
    // window tells it before it starts on empty notes, and the due notes are listed.
    QStringList warnings;
    if (notes == FileReading::Missing && settings.reading != FileReading::Missing)
        warnings << readingProblem(notes, notesPath);
    if (!problems.isEmpty())
        throw Error((warnings + problems).join(QLatin1Char('\n')));

    // As the window starts: a chosen lead counts its own days; an index outside the five
    // choices leaves none chosen and the stored days as they are.
    NotesModel model;
    model.setSettings(settings.settings);
    const DueEvaluation evaluation = evaluateShowing(model, today, locale);

    DueReport report;
    report.warnings = warnings + evaluation.unreadable;
    if (!evaluation.leadChosen)
        return report;
    for (int k = 1; k <= noteCount; ++k) {
        if (!evaluation.isDue(k))
            continue;
        const QDate due = dateFromText(model.dueDateText(k), locale, today);
        const std::optional<QTime> time = model.dueTime(k);
        report.due << DueReportEntry{k, noteTitleOrNumber(k, model.title(k)),
                                     textFromDate(due, locale), *evaluation.daysLeft.at(k - 1),
                                     time ? storedDueTime(*time) : QString()};
    }
    return report;
}

QByteArray dueReportText(const DueReport &report)
{
    QString text;
    for (const DueReportEntry &entry : report.due) {
        QString title = entry.title;
        for (QChar &c : title) {
            if (c == u'\t' || c == u'\r' || c == u'\n')
                c = u' ';
        }
        // Joined, not put through arg(): a title may hold "%1".
        text += QStringLiteral("Note ") + QString::number(entry.note) + u'\t' + title + u'\t' +
                entry.dueDate + u'\t' + QString::number(entry.daysLeft) +
                (entry.time.isEmpty() ? QString() : u'\t' + entry.time) + u'\n';
    }
    return text.toUtf8();
}

QByteArray dueReportJson(const DueReport &report)
{
    QJsonArray notes;
    for (const DueReportEntry &entry : report.due) {
        QJsonObject note{{QStringLiteral("note"), entry.note},
                         {QStringLiteral("title"), entry.title},
                         {QStringLiteral("due"), entry.dueDate},
                         {QStringLiteral("daysLeft"), entry.daysLeft}};
        if (!entry.time.isEmpty())
            note.insert(QStringLiteral("time"), entry.time);
        notes.append(note);
    }
    return QJsonDocument(notes).toJson(QJsonDocument::Compact) + '\n';
}

} // namespace tavirel
