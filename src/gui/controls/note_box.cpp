#include "gui/controls/note_box.h"

#include "core/text/cp1252.h"

#include <QLineEdit>
#include <QPlainTextEdit>
#include <QScrollBar>
#include <QStyle>
#include <QTextBlock>
#include <QTextDocument>
#include <QTextLayout>

#include <algorithm>
#include <limits>

namespace tavirel {

namespace {

// The width the box's text is wrapped at: the box less its frame and vertical scroll bar
// (always shown), less the document's margin on both sides. Computed rather than read from
// the viewport, which a box never shown has not been given its size yet.
qreal textWidth(const QPlainTextEdit &box)
{
    const int frame = box.frameWidth();
    int scrollBar = 0;
    if (box.verticalScrollBarPolicy() != Qt::ScrollBarAlwaysOff)
        scrollBar =
            box.style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, box.verticalScrollBar());
    const qreal margin = box.document()->documentMargin();
    return box.width() - 2 * frame - scrollBar - 2 * margin;
}

} // namespace

QStringList laidOutLines(const QPlainTextEdit &box)
{
    QStringList lines;
    const QTextDocument *document = box.document();
    const bool wraps = box.lineWrapMode() != QPlainTextEdit::NoWrap;
    const qreal width = wraps ? textWidth(box) : std::numeric_limits<int>::max();
    QTextOption option = document->defaultTextOption();
    option.setWrapMode(wraps ? box.wordWrapMode() : QTextOption::NoWrap);

    for (QTextBlock block = document->begin(); block.isValid(); block = block.next()) {
        const QString text = block.text();
        // The empty paragraph after a final line break is not a line.
        if (text.isEmpty() && !block.next().isValid() && block != document->begin()) {
            break;
        }
        if (text.isEmpty()) {
            lines << QString();
            continue;
        }
        QTextLayout layout(text, box.font());
        layout.setTextOption(option);
        layout.beginLayout();
        for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine()) {
            line.setLineWidth(width);
            lines << text.mid(line.textStart(), line.textLength());
        }
        layout.endLayout();
    }
    if (lines.size() == 1 && lines.front().isEmpty() && document->isEmpty())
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
                         // Remove, from the end, every character the code page cannot store.
                         for (int at = position + added - 1; at >= position; --at) {
                             const QChar c = document->characterAt(at);
                             // Paragraph and line separators are the box's own line breaks.
                             if (c == QChar::ParagraphSeparator || c == QChar::LineSeparator ||
                                 c.isNull() || isCp1252Storable(c))
                                 continue;
                             QTextCursor cursor(document);
                             cursor.setPosition(at);
                             cursor.setPosition(at + 1, QTextCursor::KeepAnchor);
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
