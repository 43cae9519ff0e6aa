#include "core/storage/notes_file.h"

#include "core/common/error.h"
#include "core/storage/safe_file.h"
#include "core/text/cp1252.h"
#include "core/text/text_lines.h"

#include <QDir>
#include <QHash>

#include <algorithm>

namespace tavirel {
namespace {

// The slot a line's prefix names, or -1. The prefix must be "N1" to "N7" exactly: no
// lower-case letter, no blank, no leading zero.
int slotIndexOfPrefix(QByteArrayView prefix)
{
    if (prefix.size() != 2 || prefix[0] != 'N')
        return -1;
    const char digit = prefix[1];
    if (digit < '1' || digit > '0' + noteCount)
        return -1;
    return digit - '1';
}

void appendLine(QByteArray &bytes, int slotIndex, QStringView text)
{
    bytes.append('N');
    bytes.append(static_cast<char>('1' + slotIndex));
    bytes.append('!');
    appendCp1252(bytes, text);
    bytes.append("\r\n", 2);
}

// Nothing but line breaks and blanks: no text that a save could lose.
bool isBlank(QByteArrayView bytes)
{
    return std::all_of(bytes.begin(), bytes.end(), [](char byte) {
        return byte == '\r' || byte == '\n' || byte == ' ' || byte == '\t';
    });
}

} // namespace

NoteBodies parseNotes(QByteArrayView bytes)
{
    NoteBodies bodies;
    LineSplitter lines(bytes);
    QByteArrayView line;
    while (lines.next(line)) {
        const qsizetype mark = line.indexOf('!');
        if (mark < 0)
            continue;
        const int slotIndex = slotIndexOfPrefix(line.first(mark));
        if (slotIndex < 0)
            continue;
        bodies[slotIndex].append(fromCp1252(line.sliced(mark + 1)));
    }
    return bodies;
}

QByteArray formatNotes(const NoteBodies &bodies)
{
    // The exact size when no line holds a break of its own: one allocation for the file.
    qsizetype size = 0;
    for (const QStringList &body : bodies) {
        for (const QString &text : body)
            size += text.size() + 5; // "Nk!" and CR LF
    }
    QByteArray bytes;
    bytes.reserve(size);
    for (int slotIndex = 0; slotIndex < noteCount; ++slotIndex) {
        for (const QString &text : bodies[slotIndex]) {
            if (!text.contains(QLatin1Char('\r')) && !text.contains(QLatin1Char('\n'))) {
                appendLine(bytes, slotIndex, text);
                continue;
            }
            // Split as the reader will, so the text cannot forge a line of another slot.
            const QByteArray encoded = toCp1252(text);
            LineSplitter pieces(encoded);
            QByteArrayView piece;
            while (pieces.next(piece))
                appendLine(bytes, slotIndex, fromCp1252(piece));
        }
    }
    return bytes;
}

NotesFingerprint notesFingerprint(const NoteBodies &bodies)
{
    // Two chains of Qt's string hash from different seeds, each line's length mixed in
    // before its text so that lines cannot run into each other, each body's line count
    // after it so that a line cannot move to the next slot unseen.
    NotesFingerprint print{0x243f6a8885a308d3u, 0x13198a2e03707344u};
    const auto add = [&print](auto value) {
        print.first = qHash(value, print.first);
        print.second = qHash(value, print.second);
    };
    for (const QStringList &body : bodies) {
        for (const QString &text : body) {
            add(text.size());
            add(QStringView(text));
        }
        add(body.size());
    }
    return print;
}

NotesFileReading readNotesFile(const QString &path)
{
    const std::optional<QByteArray> bytes = readWholeFile(path);
    if (!bytes)
        return {isThere(path) ? FileReading::CannotOpen : FileReading::Missing, {}, {}};
    NoteBodies bodies = parseNotes(*bytes);
    const bool noNote = std::all_of(bodies.begin(), bodies.end(),
                                    [](const QStringList &body) { return body.isEmpty(); });
    if (noNote && !isBlank(*bytes))
        return {FileReading::NotUnderstood, {}, *bytes};
    return {FileReading::Read, bodies, *bytes};
}

void writeNotesFile(const QString &path, const NoteBodies &bodies)
{
    writeNotesFile(path, formatNotes(bodies));
}

void writeNotesFile(const QString &path, const QByteArray &bytes)
{
    switch (saveWholeFile(path, bytes)) {
    case SaveResult::Saved:
        return;
    case SaveResult::CannotCreate:
        throw Error(QStringLiteral("Impossible de créer le fichier ") +
                    QDir::toNativeSeparators(path));
    case SaveResult::CannotWrite:
        throw Error(QStringLiteral("Erreur d'écriture dans le flux"));
    }
}

} // namespace tavirel
