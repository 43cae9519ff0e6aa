#include "app/other_versions_window.h"

#include "gui/platform/error_guard.h"
#include "ui_other_versions_window.h"

#include <QButtonGroup>
#include <QDir>
#include <QFileInfo>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QRadioButton>

namespace tavirel {

namespace {

QLineEdit *shownText(const QString &text, const QString &name, QWidget *parent)
{
    auto *edit = new QLineEdit(text, parent);
    edit->setReadOnly(true);
    edit->setAccessibleName(name);
    edit->setCursorPosition(0);
    return edit;
}

QPlainTextEdit *shownBody(const QString &text, const QString &name, QWidget *parent)
{
    auto *edit = new QPlainTextEdit(text, parent);
    edit->setReadOnly(true);
    edit->setTabChangesFocus(true);
    edit->setAccessibleName(name);
    edit->setMinimumHeight(90);
    return edit;
}

QString versionTitle(const OtherVersions::Version &version)
{
    return QFileInfo(version.path).fileName() + QStringLiteral(" (") +
           (version.settings ? QStringLiteral("titres et échéances")
                             : QStringLiteral("textes des notes")) +
           QStringLiteral(", enregistrée le ") +
           version.modified.toString(QStringLiteral("dd/MM/yyyy 'à' HH:mm")) + u')';
}

} // namespace

OtherVersionsWindow::OtherVersionsWindow(OtherVersions &versions, QWidget *parent)
    : QWidget(parent, Qt::Window), m_versions(versions),
      m_ui(std::make_unique<Ui::OtherVersionsWindow>())
{
    m_ui->setupUi(this);
    connect(m_ui->versionChoice, &QComboBox::currentIndexChanged, this,
            [this](int index) { guarded([this, index] { showVersion(index); }); });
    connect(m_ui->settleButton, &QPushButton::clicked, this,
            [this] { guarded([this] { settleShown(); }); });
    connect(m_ui->closeButton, &QPushButton::clicked, this, &QWidget::close);
    connect(&m_versions, &OtherVersions::pendingChanged, this, [this] {
        if (isVisible())
            guarded([this] { refresh(); });
    });
    refresh();
}

OtherVersionsWindow::~OtherVersionsWindow() = default;

void OtherVersionsWindow::refresh()
{
    const QString shown = m_ui->versionChoice->currentData().toString();
    m_pending = m_versions.pending();
    const QSignalBlocker blocker(m_ui->versionChoice);
    m_ui->versionChoice->clear();
    int index = 0;
    for (const OtherVersions::Version &version : std::as_const(m_pending)) {
        if (version.path == shown)
            index = m_ui->versionChoice->count();
        m_ui->versionChoice->addItem(versionTitle(version), version.path);
    }
    const bool any = !m_pending.isEmpty();
    m_ui->nothingLabel->setVisible(!any);
    m_ui->versionChoice->setEnabled(any);
    m_ui->settleButton->setEnabled(any);
    m_ui->versionChoice->setCurrentIndex(any ? index : -1);
    showVersion(any ? index : -1);
}

void OtherVersionsWindow::showVersion(int index)
{
    QLayout *layout = m_ui->notesPanel->layout();
    while (QLayoutItem *item = layout->takeAt(0)) {
        delete item->widget();
        delete item;
    }
    m_choices.fill(nullptr);
    if (index < 0 || index >= m_pending.size())
        return;
    const OtherVersions::Version &version = m_pending.at(index);
    for (const OtherVersions::DifferingNote &note : version.notes) {
        const int k = note.note;
        const QString noteName = QStringLiteral("Note %1").arg(k);
        auto *box = new QGroupBox(note.current.title.isEmpty()
                                      ? noteName
                                      : noteName + QStringLiteral(" : ") + note.current.title,
                                  m_ui->notesPanel);
        box->setObjectName(QStringLiteral("noteBox%1").arg(k));
        auto *grid = new QGridLayout(box);
        grid->addWidget(new QLabel(QStringLiteral("Ici"), box), 0, 1);
        grid->addWidget(new QLabel(QStringLiteral("Autre version"), box), 0, 2);
        const struct
        {
            QString label;
            QString key;
            QString current;
            QString other;
        } fields[] = {{QStringLiteral("Titre"), QStringLiteral("titre"), note.current.title,
                       note.other.title},
                      {QStringLiteral("Échéance"), QStringLiteral("échéance"), note.current.dueDate,
                       note.other.dueDate},
                      {QStringLiteral("Répétition"), QStringLiteral("répétition"),
                       note.current.repetition, note.other.repetition}};
        int row = 1;
        for (const auto &field : fields) {
            grid->addWidget(new QLabel(field.label, box), row, 0);
            grid->addWidget(
                shownText(field.current, noteName + QStringLiteral(", ici : ") + field.key, box),
                row, 1);
            grid->addWidget(shownText(field.other,
                                      noteName + QStringLiteral(", autre version : ") + field.key,
                                      box),
                            row, 2);
            ++row;
        }
        grid->addWidget(new QLabel(QStringLiteral("Texte"), box), row, 0, Qt::AlignTop);
        QPlainTextEdit *currentBody =
            shownBody(note.current.body, noteName + QStringLiteral(", ici : texte"), box);
        currentBody->setObjectName(QStringLiteral("currentBody%1").arg(k));
        QPlainTextEdit *otherBody =
            shownBody(note.other.body, noteName + QStringLiteral(", autre version : texte"), box);
        otherBody->setObjectName(QStringLiteral("otherBody%1").arg(k));
        grid->addWidget(currentBody, row, 1);
        grid->addWidget(otherBody, row, 2);
        ++row;

        auto *buttons = new QHBoxLayout;
        auto *group = new QButtonGroup(box);
        const struct
        {
            NoteChoice choice;
            QString text;
            QString name;
        } choices[] = {
            {NoteChoice::KeepThis, QStringLiteral("Garder celle d'ici"),
             QStringLiteral("keepThis")},
            {NoteChoice::TakeOther, QStringLiteral("Prendre l'autre"), QStringLiteral("takeOther")},
            {NoteChoice::KeepBoth, QStringLiteral("Garder les deux"), QStringLiteral("keepBoth")}};
        for (const auto &choice : choices) {
            auto *button = new QRadioButton(choice.text, box);
            button->setObjectName(choice.name + QString::number(k));
            button->setAccessibleName(noteName + QStringLiteral(" : ") + choice.text);
            group->addButton(button, static_cast<int>(choice.choice));
            buttons->addWidget(button);
        }
        // Until the user chooses, nothing is given up: both texts stay.
        group->button(static_cast<int>(NoteChoice::KeepBoth))->setChecked(true);
        buttons->addStretch();
        grid->addLayout(buttons, row, 0, 1, 3);
        grid->setColumnStretch(1, 1);
        grid->setColumnStretch(2, 1);
        m_choices.at(k - 1) = group;
        layout->addWidget(box);
    }
    if (auto *box = qobject_cast<QVBoxLayout *>(layout))
        box->addStretch();
}

void OtherVersionsWindow::settleShown()
{
    const int index = m_ui->versionChoice->currentIndex();
    if (index < 0 || index >= m_pending.size())
        return;
    QHash<int, NoteChoice> chosen;
    for (int k = 1; k <= noteCount; ++k)
        if (QButtonGroup *group = m_choices.at(k - 1))
            chosen.insert(k, static_cast<NoteChoice>(group->checkedId()));
    m_versions.settle(m_pending.at(index).path, chosen);
    refresh();
}

} // namespace tavirel
