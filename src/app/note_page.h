#pragma once

#include "core/reminders/repetition.h"

#include <QWidget>
#include <memory>

class QLineEdit;
class QAction;
class QPlainTextEdit;
class QActionGroup;
class QToolButton;

namespace Ui {
class NotePage;
}

namespace tavirel {

class NotesModel;
class QuickDateEdit;

// One note's page: its title, the button that clears it, its due date, its body and the
// hidden cell that holds its days left. The main window's layout makes it seven times,
// notePage1 to notePage7; the page's number k names its controls titleEdit<k>,
// clearButton<k>, dueDateEdit<k>, bodyEdit<k> and daysLeftEdit<k>, as the rest of the
// program and its tests know them.
class NotePage final : public QWidget
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(NotePage)
    Q_PROPERTY(int noteNumber READ noteNumber WRITE setNoteNumber)

public:
    explicit NotePage(QWidget *parent = nullptr);
    ~NotePage() override;

    int noteNumber() const;
    void setNoteNumber(int k);

    QLineEdit *title() const;
    QToolButton *clearButton() const;
    QuickDateEdit *dueDate() const;
    // The body box as it stands: it may still wait for its lines (see filledBody).
    QPlainTextEdit *body() const;
    QLineEdit *daysLeft() const;
    // The button beside the due date whose menu chooses how it repeats and moves a repeating
    // note on ("Échéance suivante"); it stays down while the note repeats.
    QToolButton *repeatButton() const { return m_repeatButton; }
    QAction *moveOnAction();
    // The time of day the note warns at on its due day, "HH:mm" or empty for none; an entry
    // that is no time goes back to the note's time when the field is left.
    QLineEdit *timeEdit() const { return m_timeEdit; }
    QAction *repetitionAction(Repetition repetition);

    // The model whose note noteNumber() the page shows. The body stays in the model as the
    // notes file stores it until the page first shows, or until its box is asked for
    // (filledBody): laying out a big note nobody looks at costs time and memory for nothing.
    // Once open, the box holds the body and tells the model of each edit.
    void setModel(NotesModel *model);
    // The body box with its lines in it.
    QPlainTextEdit *filledBody();

Q_SIGNALS:
    void repetitionChosen(Repetition repetition);
    void moveOnRequested();

protected:
    void showEvent(QShowEvent *event) override;

private:
    std::unique_ptr<Ui::NotePage> m_ui;
    int m_noteNumber = 0;
    NotesModel *m_model = nullptr;
    QToolButton *m_repeatButton = nullptr;
    QLineEdit *m_timeEdit = nullptr;
    QActionGroup *m_repetitions = nullptr;
    QAction *m_moveOn = nullptr;

    void showRepetition();
    void showDueTime();
    void takeDueTime();
    void buildRepetitionMenu();
};

} // namespace tavirel
