#include "gui/controls/note_box.h"

#include "core/text/cp1252.h"

#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTextBlock>
#include <QTextDocument>

#include <algorithm>
#include <vector>

namespace tavirel {

QStringList typedLines(const QPlainTextEdit &box)
{
    QStringList lines;
    const QTextDocument *document = box.document();
    lines.reserve(document->blockCount());
    for (QTextBlock block = document->begin(); block.isValid(); block = block.next()) {
        const QString text = block.text();
        // The empty paragraph after a final line break is not a line.
        if (text.isEmpty() && !block.next().isValid() && block != document->begin())
            break;
        if (text.contains(QChar::LineSeparator))
            lines << text.split(QChar::LineSeparator);
        else
            lines << text;
    }
    // An empty box has no line; a box holding one line break has one empty line.
    if (document->isEmpty())
        lines.clear();
    return lines;
}

void setBoxLines(QPlainTextEdit &box, const QStringList &lines)
{
    if (lines.isEmpty())
        box.clear();
    else
        box.setPlainText(lines.join(QLatin1Char('\n')) + QLatin1Char('\n'));
}

void keepCp1252Only(QPlainTextEdit &box)
{
    // A note box applies it to itself, and the window may apply it again.
    static constexpr char applied[] = "tavirel_keepsCp1252Only";
    if (box.property(applied).toBool())
        return;
    box.setProperty(applied, true);
    QTextDocument *document = box.document();
    QObject::connect(document, &QTextDocument::contentsChange, &box,
                     [document](int position, int, int added) {
                         if (added <= 0)
                             return;
                         // Read the added text block by block: a whole note set at once is
                         // one pass over its paragraphs, not one look-up per character.
                         const int end = position + added;
                         std::vector<int> unstorable;
                         for (QTextBlock block = document->findBlock(position);
                              block.isValid() && block.position() < end; block = block.next()) {
                             const int start = block.position();
                             const QString text = block.text();
                             const int last = std::min<int>(end - start, text.size());
                             for (int at = std::max(position - start, 0); at < last; ++at) {
                                 const QChar c = text.at(at);
                                 // Line separators are the box's own line breaks.
                                 if (c != QChar::LineSeparator && !isCp1252Storable(c))
                                     unstorable.push_back(start + at);
                             }
                         }
                         // Remove them from the end, so the positions before stay right.
                         for (auto at = unstorable.rbegin(); at != unstorable.rend(); ++at) {
                             QTextCursor cursor(document);
                             cursor.setPosition(*at);
                             cursor.setPosition(*at + 1, QTextCursor::KeepAnchor);
                             cursor.removeSelectedText();
                         }
                     });
}

Cp1252Validator::Cp1252Validator(QObject *parent) : QValidator(parent) {}

QValidator::State Cp1252Validator::validate(QString &input, int &) const
{
    return isCp1252Storable(QStringView(input)) ? Acceptable : Invalid;
}

void limitTypedLength(QLineEdit &edit, int maxTypedLength)
{
    // The edit's maximum follows its text: a longer text set by the program is kept (and can
    // be shortened), typing never goes past the limit.
    edit.setMaxLength(std::max<int>(maxTypedLength, edit.text().size()));
    QObject::connect(&edit, &QLineEdit::textChanged, &edit,
                     [&edit, maxTypedLength](const QString &text) {
                         edit.setMaxLength(std::max<int>(maxTypedLength, text.size()));
                     });
}

void setUncutText(QLineEdit &edit, const QString &text)
{
    if (text.size() > edit.maxLength())
        edit.setMaxLength(text.size());
    edit.setText(text);
}

} // namespace tavirel
