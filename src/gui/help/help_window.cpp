#include "gui/help/help_window.h"

#include <QCoreApplication>
#include <QFile>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QListWidget>
#include <QSplitter>
#include <QTextBlock>
#include <QTextBrowser>
#include <QTextDocument>
#include <QUrl>

#include <algorithm>

namespace tavirel {

QString HelpWindow::guideSource(const QString &language)
{
    if (!language.isEmpty()) {
        const QString translated = QStringLiteral("/help/guide_%1.html").arg(language);
        if (QFile::exists(QLatin1Char(':') + translated))
            return QStringLiteral("qrc:") + translated;
    }
    return QStringLiteral("qrc:/help/guide.html");
}

HelpWindow *HelpWindow::showGuide(QWidget *owner, const QString &language)
{
    HelpWindow *window =
        owner ? owner->findChild<HelpWindow *>(QString(), Qt::FindDirectChildrenOnly) : nullptr;
    if (!window)
        window = new HelpWindow(owner, language);
    window->show();
    if (window->isMinimized())
        window->showNormal();
    window->raise();
    window->activateWindow();
    return window;
}

HelpWindow::HelpWindow(QWidget *parent, const QString &language) : QWidget(parent, Qt::Window)
{
    setObjectName(QStringLiteral("HelpWindow"));
    setWindowTitle(QCoreApplication::translate("HelpWindow", "Aide de Tavirel"));
    setAttribute(Qt::WA_DeleteOnClose);

    auto *splitter = new QSplitter(Qt::Horizontal, this);
    m_contents = new QListWidget(splitter);
    m_contents->setObjectName(QStringLiteral("HelpContents"));
    m_text = new QTextBrowser(splitter);
    m_text->setObjectName(QStringLiteral("HelpText"));
    // The guide links only to its own sections.
    m_text->setOpenLinks(true);
    m_text->setOpenExternalLinks(false);
    m_text->setSource(QUrl(guideSource(language)));
    splitter->setStretchFactor(0, 0);
    splitter->setStretchFactor(1, 1);

    auto *layout = new QHBoxLayout(this);
    layout->setContentsMargins(4, 4, 4, 4);
    layout->addWidget(splitter);

    fillContents();
    // The contents as wide as their longest entry, whatever the guide's language; the text
    // keeps its width beside them.
    const int contentsWidth =
        std::max(190, m_contents->sizeHintForColumn(0) + 2 * m_contents->frameWidth() + 8);
    const int textWidth = 490;
    splitter->setSizes({contentsWidth, textWidth});
    resize(contentsWidth + textWidth + 2 * 4 + splitter->handleWidth(), 460);
    // Moving through the contents with the keyboard, or clicking an entry again after
    // scrolling away from it, both go to the entry's section.
    connect(m_contents, &QListWidget::currentRowChanged, this, &HelpWindow::showSection);
    connect(m_contents, &QListWidget::itemClicked, this,
            [this](QListWidgetItem *item) { showSection(m_contents->row(item)); });
    m_contents->setFocus();
}

HelpWindow::~HelpWindow() = default;

QStringList HelpWindow::contents() const
{
    QStringList entries;
    for (int row = 0; row < m_contents->count(); ++row)
        entries << m_contents->item(row)->text();
    return entries;
}

void HelpWindow::showSection(int index)
{
    if (index >= 0 && index < m_anchors.size())
        m_text->scrollToAnchor(m_anchors.at(index));
}

void HelpWindow::keyPressEvent(QKeyEvent *event)
{
    if (event->key() == Qt::Key_Escape) {
        close();
        return;
    }
    QWidget::keyPressEvent(event);
}

// The contents come from the guide itself: each second-level heading that carries a name is
// an entry, so a section added to the guide shows up here without a word of code.
void HelpWindow::fillContents()
{
    for (QTextBlock block = m_text->document()->begin(); block.isValid(); block = block.next()) {
        if (block.blockFormat().headingLevel() != 2)
            continue;
        QString anchor;
        for (auto fragment = block.begin(); !fragment.atEnd() && anchor.isEmpty(); ++fragment) {
            const QStringList names = fragment.fragment().charFormat().anchorNames();
            if (!names.isEmpty())
                anchor = names.constFirst();
        }
        if (anchor.isEmpty())
            continue;
        m_anchors << anchor;
        m_contents->addItem(block.text().trimmed());
    }
}

} // namespace tavirel
