#include "gui/controls/note_box_widget.h"

#include "core/text/cp1252.h"
#include "gui/controls/note_box.h"

#include <QCoreApplication>
#include <QInputMethodEvent>
#include <QKeyEvent>
#include <QMimeData>
#include <QToolTip>

namespace tavirel {

namespace {

struct StorableText
{
    QString text;
    bool lostCharacters = false;
};

// The text as the box takes it in: line and paragraph separators become ordinary line
// breaks (a new paragraph of the box), characters the code page cannot store are left out.
StorableText storableText(QStringView text)
{
    StorableText storable;
    storable.text.reserve(text.size());
    for (const QChar character : text) {
        if (character == QChar::LineSeparator || character == QChar::ParagraphSeparator)
            storable.text += QLatin1Char('\n');
        else if (isCp1252Storable(character))
            storable.text += character;
        else
            storable.lostCharacters = true;
    }
    return storable;
}

} // namespace

NoteBox::NoteBox(QWidget *parent) : QPlainTextEdit(parent)
{
    keepCp1252Only(*this);
}

NoteBox::~NoteBox() = default;

void NoteBox::keyPressEvent(QKeyEvent *event)
{
    if (isReadOnly()) {
        QPlainTextEdit::keyPressEvent(event);
        return;
    }
    // Shift+Enter would put a line separator inside the paragraph: make it a plain Enter.
    if (event->matches(QKeySequence::InsertLineSeparator)) {
        QKeyEvent enter(event->type(), Qt::Key_Return, Qt::NoModifier, QStringLiteral("\r"),
                        event->isAutoRepeat(), event->count());
        QPlainTextEdit::keyPressEvent(&enter);
        event->setAccepted(enter.isAccepted());
        return;
    }
    const StorableText storable = storableText(event->text());
    if (storable.text == event->text()) {
        QPlainTextEdit::keyPressEvent(event);
        return;
    }
    // A key whose text cannot be stored does nothing.
    if (storable.text.isEmpty()) {
        event->accept();
        return;
    }
    QKeyEvent cleaned(event->type(), event->key(), event->modifiers(), storable.text,
                      event->isAutoRepeat(), event->count());
    QPlainTextEdit::keyPressEvent(&cleaned);
    event->setAccepted(cleaned.isAccepted());
}

void NoteBox::inputMethodEvent(QInputMethodEvent *event)
{
    // Only the committed text enters the document; the text being composed is shown as is.
    const StorableText storable = storableText(event->commitString());
    if (storable.text == event->commitString()) {
        QPlainTextEdit::inputMethodEvent(event);
        return;
    }
    QInputMethodEvent cleaned(event->preeditString(), event->attributes());
    cleaned.setCommitString(storable.text, event->replacementStart(), event->replacementLength());
    QPlainTextEdit::inputMethodEvent(&cleaned);
    event->setAccepted(cleaned.isAccepted());
}

bool NoteBox::canInsertFromMimeData(const QMimeData *source) const
{
    // A drop that would bring nothing storable is refused, so the drag shows it.
    return source && source->hasText() && !storableText(source->text()).text.isEmpty();
}

void NoteBox::insertFromMimeData(const QMimeData *source)
{
    if (isReadOnly() || !source || !source->hasText())
        return;
    const StorableText storable = storableText(source->text());
    if (!storable.text.isEmpty()) {
        QMimeData cleaned;
        cleaned.setText(storable.text);
        QPlainTextEdit::insertFromMimeData(&cleaned);
    }
    if (storable.lostCharacters)
        tellCharactersDropped();
}

void NoteBox::tellCharactersDropped()
{
    emit charactersDropped();
    const QPoint near = viewport()->mapToGlobal(cursorRect().bottomLeft());
    QToolTip::showText(
        near, QCoreApplication::translate("NoteBox", "Caractères non enregistrables retirés"),
        this);
}

} // namespace tavirel
