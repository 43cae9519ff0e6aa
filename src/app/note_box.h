#pragma once

#include <QStringList>
#include <QValidator>

class QLineEdit;
class QPlainTextEdit;

namespace tavirel {

// The lines of a note box as the box lays them out: each paragraph wrapped at the box's text
// width in its font, a typed line longer than the box giving several lines. An empty line
// after a final line break does not count. Works for a box never shown yet.
QStringList laidOutLines(const QPlainTextEdit &box);

// Puts lines into a box as the older program's line list did: each line followed by a break.
void setBoxLines(QPlainTextEdit &box, const QStringList &lines);

// Keeps what is typed, pasted or dropped into a box storable in Windows-1252, so nothing the
// user sees is lost on saving.
void keepCp1252Only(QPlainTextEdit &box);

// Accepts only Windows-1252 text, at most maxTypedLength characters when typed; a longer text
// set by the program stays and can be shortened, never lengthened.
class EditTextValidator final : public QValidator
{
public:
    EditTextValidator(QLineEdit &edit, int maxTypedLength);
    State validate(QString &input, int &pos) const override;

private:
    QLineEdit &m_edit;
    int m_maxTypedLength;
};

} // namespace tavirel
