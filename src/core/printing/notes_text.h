#pragma once

#include "core/common/note_slots.h"

#include <QString>
#include <QStringList>

#include <array>

namespace tavirel {

// One note as it is printed or shown with the others: the texts its controls show, taken
// as they stand (an invalid or empty due date is shown unchanged).
struct NoteText
{
    QString title;
    QString dueDate;
    QStringList body;
    // How the due date repeats, within a sentence ("chaque mois"); empty when it does not.
    QString repetition;
    // The time of day on the due date ("14:30"); empty when there is none.
    QString time;
};

using AllNotes = std::array<NoteText, noteCount>;

// The line printed between two note blocks: 40 asterisks.
QString noteSeparatorLine();

// "Notes : " + title, "Date d'écheance : " + due date (followed by " à " and its time of day
// when it has one, then ", " and the repetition of a repeating note), an empty line, then the
// body lines.
QStringList noteBlock(const NoteText &note);

// The seven note blocks in slot order, a separator line between two blocks (never after the
// last): 27 lines plus the body lines.
QStringList allNotesText(const AllNotes &notes);

} // namespace tavirel
