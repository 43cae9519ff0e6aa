#include "core/printing/notes_text.h"

#include <QCoreApplication>

namespace tavirel {

QString noteSeparatorLine()
{
    return QString(40, QLatin1Char('*'));
}

QStringList noteBlock(const NoteText &note)
{
    QStringList lines;
    lines.reserve(3 + note.body.size());
    const QString dueDate =
        note.time.isEmpty()
            ? note.dueDate
            : QCoreApplication::translate("NotesText", "%1 à %2").arg(note.dueDate, note.time);
    lines << QCoreApplication::translate("NotesText", "Notes : %1").arg(note.title)
          << QCoreApplication::translate("NotesText", "Date d'écheance : %1").arg(dueDate) +
                 (note.repetition.isEmpty() ? QString() : QStringLiteral(", ") + note.repetition)
          << QString();
    lines << note.body;
    return lines;
}

QStringList allNotesText(const AllNotes &notes)
{
    QStringList lines;
    for (std::size_t k = 0; k < notes.size(); ++k) {
        if (k > 0)
            lines << noteSeparatorLine();
        lines << noteBlock(notes[k]);
    }
    return lines;
}

} // namespace tavirel
