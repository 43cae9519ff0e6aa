#pragma once

#include <QPlainTextEdit>

namespace tavirel {

// A note body box whose text the notes file can always store. What the user puts in is
// cleaned before it enters the document, so every edit stays one ordinary undo step:
// - Shift+Enter, and a line or paragraph separator in pasted, dropped or composed text,
//   breaks the line as Enter does (the file keeps one body line per typed line);
// - characters Windows-1252 cannot store are left out: a typed key holding one does
//   nothing, an input method commit loses them, and a paste or drop loses them with a
//   short tooltip near the cursor and charactersDropped().
// Text set by the program goes through keepCp1252Only, which the box applies to itself.
class NoteBox final : public QPlainTextEdit
{
    Q_OBJECT

public:
    explicit NoteBox(QWidget *parent = nullptr);
    ~NoteBox() override;
    Q_DISABLE_COPY_MOVE(NoteBox)

signals:
    // A paste or drop held characters the notes file cannot store; they were left out.
    void charactersDropped();

protected:
    void keyPressEvent(QKeyEvent *event) override;
    void inputMethodEvent(QInputMethodEvent *event) override;
    bool canInsertFromMimeData(const QMimeData *source) const override;
    void insertFromMimeData(const QMimeData *source) override;

private:
    void tellCharactersDropped();
};

} // namespace tavirel
