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

// Accepts only text the Windows-1252 code page can store.
class Cp1252Validator final : public QValidator
{
public:
    explicit Cp1252Validator(QObject *parent);
    State validate(QString &input, int &pos) const override;
};

// At most maxTypedLength characters can be typed or pasted into the edit; a longer text set
// with setUncutText stays whole and can be shortened, never lengthened.
void limitTypedLength(QLineEdit &edit, int maxTypedLength);
void setUncutText(QLineEdit &edit, const QString &text);

} // namespace tavirel
