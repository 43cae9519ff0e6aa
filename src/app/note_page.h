#pragma once

#include <QWidget>
#include <memory>

class QLineEdit;
class QPlainTextEdit;
class QToolButton;

namespace Ui {
class TNotePage;
}

namespace tavirel {

class TQuickDateEdit;

// One note's page: its title, the button that clears it, its due date, its body and the
// hidden cell that holds its days left. The main window's layout makes it seven times,
// TabSheet1 to TabSheet7; the page's number k names its controls Titre<k>, SbtsupN<k>,
// DatN<k>, Memo<k> and Edit<k>, as the rest of the program and its tests know them.
class TNotePage final : public QWidget
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(TNotePage)
    Q_PROPERTY(int noteNumber READ noteNumber WRITE setNoteNumber)

public:
    explicit TNotePage(QWidget *parent = nullptr);
    ~TNotePage() override;

    int noteNumber() const;
    void setNoteNumber(int k);

    QLineEdit *title() const;
    QToolButton *clearButton() const;
    TQuickDateEdit *dueDate() const;
    QPlainTextEdit *body() const;
    QLineEdit *daysLeft() const;

private:
    std::unique_ptr<Ui::TNotePage> m_ui;
    int m_noteNumber = 0;
};

} // namespace tavirel
