#include "gui/controls/page_control.h"

#include "gui/appearance/contrast.h"

#include <QEvent>
#include <QKeySequence>
#include <QShortcut>
#include <QStackedWidget>
#include <QStyleOptionTab>
#include <QStyleOptionTabWidgetFrame>
#include <QStylePainter>
#include <QTabBar>

#include <algorithm>

namespace tavirel {

namespace {

// Tabs about 20 pixels high, and pages 4 pixels inside the frame under the tabs, whatever
// the style: the in-page places of the layouts rely on that.
constexpr int kTabStripHeight = 21;
constexpr int kPageTop = 24;
constexpr int kPageInset = 4;

// Strong enough to be seen in any style: the classic selection blue with white text.
const QColor kHighlightFill(0x31, 0x6A, 0xC5);
const QColor kHighlightText(Qt::white);

} // namespace

// The tab strip. It draws no tab as the current one while a tabless page is in front, and
// fills the highlighted tabs behind their captions.
class PageTabBar final : public QTabBar
{
public:
    explicit PageTabBar(QWidget *parent) : QTabBar(parent) {}
    Q_DISABLE_COPY_MOVE(PageTabBar)

    void setNoneCurrent(bool none)
    {
        if (m_noneCurrent != none) {
            m_noneCurrent = none;
            update();
        }
    }
    bool noneCurrent() const { return m_noneCurrent; }

    // Rectangle of the tab drawn as current, empty when none is.
    QRect currentTabRect() const
    {
        return m_noneCurrent || currentIndex() < 0 ? QRect() : tabRect(currentIndex());
    }

protected:
    QSize tabSizeHint(int index) const override;
    QSize minimumTabSizeHint(int index) const override;
    void paintEvent(QPaintEvent *event) override;

private:
    void paintTab(QStylePainter &painter, int index, bool current);

    bool m_noneCurrent = false;
};

QSize PageTabBar::tabSizeHint(int index) const
{
    // Narrow tabs, whatever the style: the caption and 8 pixels on each side.
    return QSize(fontMetrics().horizontalAdvance(tabText(index)) + 16, kTabStripHeight);
}

QSize PageTabBar::minimumTabSizeHint(int index) const
{
    return tabSizeHint(index);
}

void PageTabBar::paintEvent(QPaintEvent *)
{
    QStylePainter painter(this);
    const int current = m_noneCurrent ? -1 : currentIndex();
    for (int i = 0; i < count(); ++i) {
        if (i != current)
            paintTab(painter, i, false);
    }
    // The current tab last, so that it overlaps its neighbours as styles expect.
    if (current >= 0)
        paintTab(painter, current, true);
}

void PageTabBar::paintTab(QStylePainter &painter, int index, bool current)
{
    QStyleOptionTab option;
    initStyleOption(&option, index);
    if (!current) {
        option.state &= ~QStyle::State_Selected;
        if (m_noneCurrent)
            option.selectedPosition = QStyleOptionTab::NotAdjacent;
    }
    if (!option.rect.intersects(rect()))
        return;
    painter.drawControl(QStyle::CE_TabBarTabShape, option);
    // The caption is drawn here rather than by the style, whose padding would not leave room
    // for it in tabs this narrow.
    QRect caption = option.rect;
    if (!current)
        caption.adjust(0, 2, 0, 0);
    // The caption is in the window text colour unless that does not read on the tab's face:
    // a layout may fix the face's colour (light grey) while the text follows a dark palette.
    QColor fill = option.palette.color(current ? QPalette::Window : QPalette::Button);
    QColor text = option.palette.color(QPalette::WindowText);
    if (tabData(index).toBool()) {
        fill = kHighlightFill;
        text = kHighlightText;
        painter.fillRect(option.rect.adjusted(3, current ? 3 : 5, -3, -2), fill);
    }
    painter.setPen(readableTextColour(fill, text));
    painter.drawText(caption, Qt::AlignCenter | Qt::TextShowMnemonic, option.text);
}

PageControl::PageControl(QWidget *parent)
    : QWidget(parent), m_tabBar(new PageTabBar(this)), m_stack(new QStackedWidget(this))
{
    m_tabBar->setObjectName(QStringLiteral("qt_pagecontrol_tabbar"));
    m_tabBar->setDrawBase(false);
    m_tabBar->setExpanding(false);
    m_tabBar->setElideMode(Qt::ElideNone);
    m_tabBar->setUsesScrollButtons(true);
    m_stack->setObjectName(QStringLiteral("qt_pagecontrol_stack"));
    // A press on any tab brings its page forward, also the tab that stayed current while a
    // tabless page was in front; the keyboard moves the current tab.
    connect(m_tabBar, &QTabBar::tabBarClicked, this, &PageControl::tabClicked);
    connect(m_tabBar, &QTabBar::currentChanged, this, &PageControl::currentTabChanged);
    // Ctrl+Tab and Ctrl+Shift+Tab, Ctrl+PgDown and Ctrl+PgUp go through the pages that have
    // a tab, from anywhere inside.
    const auto addShortcut = [this](const QKeySequence &keys, bool forward) {
        auto *shortcut = new QShortcut(keys, this);
        shortcut->setContext(Qt::WidgetWithChildrenShortcut);
        connect(shortcut, &QShortcut::activated, this,
                [this, forward] { selectNextPage(forward); });
    };
    addShortcut(QKeySequence(Qt::CTRL | Qt::Key_Tab), true);
    // Also taken when the keyboard reports the key as Backtab.
    addShortcut(QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Tab), false);
    addShortcut(QKeySequence(Qt::CTRL | Qt::Key_PageDown), true);
    addShortcut(QKeySequence(Qt::CTRL | Qt::Key_PageUp), false);
    placeChildren();
}

PageControl::~PageControl()
{
    // The pages go after this object's members, with the base class's children.
    for (QWidget *page : std::as_const(m_pages))
        disconnect(page, &QObject::destroyed, this, &PageControl::pageDestroyed);
}

void PageControl::addPage(QWidget *page)
{
    if (page == nullptr || m_pages.contains(page))
        return;
    m_pages.append(page);
    page->setAutoFillBackground(true);
    page->installEventFilter(this);
    connect(page, &QObject::destroyed, this, &PageControl::pageDestroyed);
    const bool first = m_stack->count() == 0;
    m_stack->addWidget(page); // the stack shows its first page by itself
    rebuildTabs();
    if (!m_pendingActiveName.isEmpty() && page->objectName() == m_pendingActiveName)
        setActivePage(page);
    else if (first)
        emit activePageChanged(page);
}

int PageControl::count() const
{
    return int(m_pages.size());
}

QWidget *PageControl::page(int index) const
{
    return index >= 0 && index < m_pages.size() ? m_pages.at(index) : nullptr;
}

int PageControl::indexOf(QWidget *page) const
{
    return int(m_pages.indexOf(page));
}

QWidget *PageControl::activePage() const
{
    return m_stack->currentWidget();
}

bool PageControl::setActivePage(QWidget *page)
{
    if (!m_pages.contains(page))
        return false;
    if (page == activePage())
        return true;
    if (!leaveActivePage())
        return false;
    m_pendingActiveName.clear();
    m_stack->setCurrentWidget(page);
    const int tab = tabIndexOf(page);
    m_tabBar->setNoneCurrent(tab < 0);
    if (tab >= 0)
        m_tabBar->setCurrentIndex(tab);
    m_tabBar->update();
    update();
    emit activePageChanged(page);
    return true;
}

QString PageControl::activePageName() const
{
    const QWidget *page = activePage();
    return page != nullptr ? page->objectName() : m_pendingActiveName;
}

void PageControl::setActivePageName(const QString &name)
{
    for (QWidget *page : std::as_const(m_pages)) {
        if (page->objectName() == name) {
            setActivePage(page);
            return;
        }
    }
    m_pendingActiveName = name;
}

bool PageControl::isTabVisible(QWidget *page) const
{
    return tabIndexOf(page) >= 0;
}

void PageControl::setTabVisible(QWidget *page, bool visible)
{
    if (!m_pages.contains(page))
        return;
    page->setProperty("tabVisible", visible);
    rebuildTabs();
}

bool PageControl::isHighlighted(QWidget *page) const
{
    return m_highlighted.contains(page);
}

void PageControl::setHighlighted(QWidget *page, bool highlighted)
{
    if (!m_pages.contains(page) || isHighlighted(page) == highlighted)
        return;
    if (highlighted)
        m_highlighted.append(page);
    else
        m_highlighted.removeAll(page);
    const int tab = tabIndexOf(page);
    if (tab >= 0) {
        m_tabBar->setTabData(tab, highlighted);
        m_tabBar->update(); // tab data is no drawing change to the bar itself
    }
}

QTabBar *PageControl::tabBar() const
{
    return m_tabBar;
}

QRect PageControl::pageRect() const
{
    return QRect(kPageInset, kPageTop, width() - 2 * kPageInset, height() - kPageTop - kPageInset);
}

bool PageControl::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() == QEvent::WindowTitleChange) {
        auto *page = qobject_cast<QWidget *>(watched);
        const int tab = tabIndexOf(page);
        if (tab >= 0)
            m_tabBar->setTabText(tab, page->windowTitle());
    }
    return QWidget::eventFilter(watched, event);
}

void PageControl::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    placeChildren();
}

void PageControl::paintEvent(QPaintEvent *)
{
    QStylePainter painter(this);
    QStyleOptionTabWidgetFrame frame;
    frame.initFrom(this);
    const int overlap = style()->pixelMetric(QStyle::PM_TabBarBaseOverlap, nullptr, this);
    const int top = kTabStripHeight - overlap;
    frame.rect = QRect(0, top, width(), height() - top);
    frame.shape = QTabBar::RoundedNorth;
    frame.tabBarSize = m_tabBar->sizeHint();
    frame.tabBarRect = m_tabBar->geometry();
    const QRect current = m_tabBar->currentTabRect();
    if (!current.isEmpty())
        frame.selectedTabRect = current.translated(m_tabBar->pos());
    frame.lineWidth = style()->pixelMetric(QStyle::PM_DefaultFrameWidth, nullptr, this);
    painter.fillRect(frame.rect, palette().window());
    painter.drawPrimitive(QStyle::PE_FrameTabWidget, frame);
}

int PageControl::tabIndexOf(QWidget *page) const
{
    return int(m_tabPages.indexOf(page));
}

void PageControl::pageDestroyed(QObject *page)
{
    // Only the pointer is compared: the page is already gone.
    const auto gone = [page](const QWidget *known) { return known == page; };
    m_pages.removeIf(gone);
    m_highlighted.removeIf(gone);
    rebuildTabs();
}

void PageControl::rebuildTabs()
{
    const QSignalBlocker blocker(m_tabBar);
    QWidget *active = activePage();
    while (m_tabBar->count() > 0)
        m_tabBar->removeTab(m_tabBar->count() - 1);
    m_tabPages.clear();
    for (QWidget *page : std::as_const(m_pages)) {
        if (!page->property("tabVisible").isValid() || page->property("tabVisible").toBool()) {
            const int tab = m_tabBar->addTab(page->windowTitle());
            m_tabBar->setTabData(tab, m_highlighted.contains(page));
            m_tabPages.append(page);
        }
    }
    const int activeTab = tabIndexOf(active);
    if (activeTab >= 0)
        m_tabBar->setCurrentIndex(activeTab);
    m_tabBar->setNoneCurrent(active != nullptr && activeTab < 0);
}

// The focus leaves the page in front for the tab strip, so that a field there checks what it
// holds, as on leaving it by hand. The page may go only when the focus did leave.
bool PageControl::leaveActivePage()
{
    if (m_leaving)
        return false; // asked again by what runs while the focus leaves
    QWidget *current = activePage();
    // The window's focus field, which stays known while a message box is in front.
    QWidget *focus = window()->focusWidget();
    if (current == nullptr || focus == nullptr || !current->isAncestorOf(focus))
        return true;
    m_leaving = true;
    QWidget *next = m_tabBar->isVisible() ? static_cast<QWidget *>(m_tabBar) : this;
    next->setFocus(Qt::OtherFocusReason);
    m_leaving = false;
    focus = window()->focusWidget();
    return focus == nullptr || !current->isAncestorOf(focus);
}

// A press on the tab that is current changes no index, so no currentChanged follows: the
// press itself brings its page back when a tabless page is in front. A press on another tab
// is left to currentChanged, which the tab bar emits next, so that a page is tried once.
void PageControl::tabClicked(int tabIndex)
{
    if (tabIndex >= 0 && tabIndex == m_tabBar->currentIndex())
        activateTab(tabIndex);
}

void PageControl::currentTabChanged(int tabIndex)
{
    if (tabIndex < 0 || tabIndex >= m_tabPages.size() || setActivePage(m_tabPages.at(tabIndex)))
        return;
    // The page in front stays: so does its tab, or no tab is drawn current when it has none.
    const QSignalBlocker blocker(m_tabBar);
    const int activeTab = tabIndexOf(activePage());
    if (activeTab >= 0)
        m_tabBar->setCurrentIndex(activeTab);
    m_tabBar->setNoneCurrent(activeTab < 0);
    update();
}

void PageControl::activateTab(int tabIndex)
{
    if (tabIndex >= 0 && tabIndex < m_tabPages.size())
        setActivePage(m_tabPages.at(tabIndex));
}

// The next page with a tab after the one in front, in page order, going round; from a tabless
// page, the first one with a tab after it.
void PageControl::selectNextPage(bool forward)
{
    const int count = int(m_pages.size());
    const int start = std::max(0, indexOf(activePage()));
    for (int step = 1; step <= count; ++step) {
        const int index = ((start + (forward ? step : -step)) % count + count) % count;
        if (isTabVisible(m_pages.at(index))) {
            setActivePage(m_pages.at(index));
            return;
        }
    }
}

void PageControl::placeChildren()
{
    m_tabBar->setGeometry(2, 0, width() - 4, kTabStripHeight);
    m_stack->setGeometry(pageRect());
}

} // namespace tavirel
