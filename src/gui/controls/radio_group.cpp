#include "gui/controls/radio_group.h"

#include <QButtonGroup>
#include <QEvent>
#include <QPainter>
#include <QRadioButton>

#include <algorithm>

namespace tavirel {

RadioGroup::RadioGroup(QWidget *parent) : QWidget(parent), m_group(new QButtonGroup(this))
{
    setAutoFillBackground(true);
    m_group->setExclusive(true);
    connect(m_group, &QButtonGroup::idToggled, this, &RadioGroup::buttonToggled);
}

RadioGroup::~RadioGroup() = default;

void RadioGroup::setTitle(const QString &title)
{
    m_title = title;
    arrangeButtons();
    update();
}

QStringList RadioGroup::items() const
{
    QStringList texts;
    for (const QRadioButton *button : m_buttons)
        texts << button->text();
    return texts;
}

void RadioGroup::setItems(const QStringList &items)
{
    if (items.size() == m_buttons.size()) {
        // Same number of items: new texts, the choice stays.
        for (int i = 0; i < items.size(); ++i)
            m_buttons.at(i)->setText(items.at(i));
        return;
    }
    m_itemIndex = -1;
    qDeleteAll(m_buttons);
    m_buttons.clear();
    for (const QString &text : items) {
        auto *button = new QRadioButton(text, this);
        button->setObjectName(QStringLiteral("qt_radiogroup_item%1").arg(m_buttons.size()));
        m_group->addButton(button, int(m_buttons.size()));
        m_buttons.append(button);
        button->show();
    }
    arrangeButtons();
}

void RadioGroup::setItem(int index, const QString &text)
{
    if (index >= 0 && index < m_buttons.size())
        m_buttons.at(index)->setText(text);
}

int RadioGroup::count() const
{
    return int(m_buttons.size());
}

void RadioGroup::setColumns(int columns)
{
    m_columns = std::clamp(columns, 1, 16);
    arrangeButtons();
}

void RadioGroup::setItemIndex(int index)
{
    index = std::clamp(index, -1, count() - 1);
    if (index == m_itemIndex)
        return;
    m_itemIndex = index;
    if (index >= 0) {
        m_buttons.at(index)->setChecked(true); // unchecks the others through the group
    } else {
        // An exclusive group cannot uncheck its last button.
        m_group->setExclusive(false);
        for (QRadioButton *button : std::as_const(m_buttons))
            button->setChecked(false);
        m_group->setExclusive(true);
    }
    emit clicked();
}

QRadioButton *RadioGroup::button(int index) const
{
    return index >= 0 && index < m_buttons.size() ? m_buttons.at(index) : nullptr;
}

void RadioGroup::buttonToggled(int index, bool checked)
{
    // A user's choice; a change made by setItemIndex has already set the index.
    if (checked && index != m_itemIndex) {
        m_itemIndex = index;
        emit clicked();
    }
}

void RadioGroup::paintEvent(QPaintEvent *)
{
    // An etched frame whose top line runs through the middle of the caption.
    QPainter painter(this);
    const QFontMetrics metrics(font());
    const int top = metrics.height() / 2;
    const QRect frame = rect().adjusted(0, top, -1, -1);
    painter.setPen(QColor(0xA0, 0xA0, 0xA0));
    painter.drawRect(frame.adjusted(0, 0, -1, -1));
    painter.setPen(Qt::white);
    painter.drawRect(frame.adjusted(1, 1, 0, 0));
    if (!m_title.isEmpty()) {
        const QRect caption(8, 0, metrics.horizontalAdvance(m_title) + 2, metrics.height());
        painter.fillRect(caption, palette().window());
        painter.setPen(palette().color(QPalette::WindowText));
        painter.drawText(caption.adjusted(1, 0, 0, 0), Qt::AlignLeft | Qt::AlignVCenter, m_title);
    }
}

void RadioGroup::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    arrangeButtons();
}

void RadioGroup::changeEvent(QEvent *event)
{
    QWidget::changeEvent(event);
    if (event->type() == QEvent::FontChange)
        arrangeButtons();
}

void RadioGroup::arrangeButtons()
{
    // Columns of equal width from 8 pixels in, and rows that share the height under the
    // caption evenly, the remainder split above and below: the window layouts place their
    // groups by this arrangement.
    if (m_buttons.isEmpty())
        return;
    const int textHeight = QFontMetrics(font()).height();
    const int perColumn = int((m_buttons.size() + m_columns - 1) / m_columns);
    const int columnWidth = (width() - 10) / m_columns;
    const int space = height() - textHeight - 5;
    const int rowHeight = space / perColumn;
    const int topMargin = textHeight + 1 + (space % perColumn) / 2;
    for (int i = 0; i < m_buttons.size(); ++i) {
        const int left = (i / perColumn) * columnWidth + 8;
        const int top = (i % perColumn) * rowHeight + topMargin;
        m_buttons.at(i)->setGeometry(left, top, columnWidth, rowHeight);
    }
}

} // namespace tavirel
