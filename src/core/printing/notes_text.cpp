#include "core/printing/notes_text.h"

namespace tavirel {

QString noteSeparatorLine()
{
    return QString(40, QLatin1Char('*'));
}

QStringList noteBlock(const NoteText &note)
{
    QStringList lines;
    lines.reserve(3 + note.body.size());
    lines << QStringLiteral("Notes : ") + note.title
          << QStringLiteral("Date d'écheance : ") + note.dueDate +
                 (note.time.isEmpty() ? QString() : QStringLiteral(" à ") + note.time) +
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
