#pragma once

#include "core/common/note_slots.h"
#include "core/storage/recovery.h"

#include <QByteArray>
#include <QByteArrayView>
#include <QString>
#include <QStringList>

#include <array>

namespace tavirel {

// The seven note bodies, slot 1 at index 0, each an ordered list of lines.
using NoteBodies = std::array<QStringList, noteCount>;

// Reads the notes file's bytes. Lines end at CR LF, a lone CR or a lone LF; a line belongs
// to slot k when the text before its first "!" is exactly "N<k>" (k = 1 to 7), and the rest
// of the line, "!" characters included, is the body line. Every other line is skipped.
NoteBodies parseNotes(QByteArrayView bytes);

// The notes file's bytes: slot by slot, each line as "N<k>!" + text + CR LF; nothing at all
// when every body is empty. A line holding a line break of its own is stored as the lines
// it reads back as, in the same slot, so no text can reach another slot.
QByteArray formatNotes(const NoteBodies &bodies);

// A fingerprint of the bodies, to tell whether the notes changed without keeping a copy of
// them: equal bodies give equal fingerprints; different bodies give different ones, but for
// a chance of about one in 2^128. Bodies that read back the same but store a line break
// inside a line differently may differ too: that costs a needless save, never a lost one.
struct NotesFingerprint
{
    size_t first = 0;
    size_t second = 0;
    friend bool operator==(const NotesFingerprint &, const NotesFingerprint &) = default;
};
NotesFingerprint notesFingerprint(const NoteBodies &bodies);

// What reading the notes file gave: the bodies when it was read and understood, seven empty
// bodies otherwise.
struct NotesFileReading
{
    FileReading reading = FileReading::Read;
    NoteBodies bodies;
    QByteArray bytes; // the file as read, whether understood or not
};

// Reads the notes file. A file is understood when some line belongs to a slot, or when it
// holds nothing but line breaks and blanks; anything else (a file another editor saved as
// UTF-16, a damaged one) gives no note at all, and saving over it would lose what it holds.
NotesFileReading readNotesFile(const QString &path);

// Replaces the file whole. Throws Error("Impossible de créer le fichier <path>") when the file
// or its folder may not be written (the old file is untouched), and Error("Erreur d'écriture
// dans le flux") when storing the bytes fails (the old file is kept too).
void writeNotesFile(const QString &path, const NoteBodies &bodies);
// The same for bodies formatNotes has already turned into the file's bytes.
void writeNotesFile(const QString &path, const QByteArray &bytes);

} // namespace tavirel
