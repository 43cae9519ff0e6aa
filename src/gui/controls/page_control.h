#pragma once

#include <QWidget>

class QStackedWidget;
class QTabBar;

namespace tavirel {

class PageTabBar;

// A page control: a strip of tabs over a stack of pages, where some pages have no tab and are
// brought forward only from code. The caption of a tab is its page's window title and follows
// it. A page added with the dynamic property "tabVisible" set to false gets no tab.
//
// Bringing another page forward (a tab clicked, Ctrl+Tab and Ctrl+Shift+Tab, Ctrl+PgDown and
// Ctrl+PgUp, or code) first takes the focus out of the page in front, as leaving it by hand
// would. A field that refuses to let it go (a date edit holding a faulty date takes the focus
// back and says why) keeps the page in front, with the focus in that field.
class PageControl final : public QWidget
{
    Q_OBJECT
    Q_PROPERTY(QString activePageName READ activePageName WRITE setActivePageName)

public:
    explicit PageControl(QWidget *parent = nullptr);
    ~PageControl() override;
    Q_DISABLE_COPY_MOVE(PageControl)

    void addPage(QWidget *page);
    int count() const;
    QWidget *page(int index) const;
    int indexOf(QWidget *page) const;

    QWidget *activePage() const;
    // Whether page is in front afterwards: false when the page in front kept the focus.
    bool setActivePage(QWidget *page);
    // Lets a layout name the page to show first, before that page has been added.
    QString activePageName() const;
    void setActivePageName(const QString &name);

    bool isTabVisible(QWidget *page) const;
    void setTabVisible(QWidget *page, bool visible);

    // A highlighted tab is filled with a strong colour, to draw the eye to a due note.
    bool isHighlighted(QWidget *page) const;
    void setHighlighted(QWidget *page, bool highlighted);

    QTabBar *tabBar() const;
    // Where the pages lie, in this control's coordinates.
    QRect pageRect() const;

signals:
    void activePageChanged(QWidget *page);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;
    void paintEvent(QPaintEvent *event) override;

private:
    int tabIndexOf(QWidget *page) const;
    bool leaveActivePage();
    void tabClicked(int tabIndex);
    void currentTabChanged(int tabIndex);
    void selectNextPage(bool forward);
    void pageDestroyed(QObject *page);
    void rebuildTabs();
    void activateTab(int tabIndex);
    void placeChildren();

    PageTabBar *m_tabBar;
    QStackedWidget *m_stack;
    QList<QWidget *> m_pages;
    QList<QWidget *> m_tabPages; // the pages that have a tab, in tab order
    QList<QWidget *> m_highlighted;
    QString m_pendingActiveName;
    bool m_leaving = false;
};

} // namespace tavirel
