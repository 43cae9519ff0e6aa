#include "gui/dateedit/quick_date_popup.h"

#include "core/dates/date_text.h"
#include "gui/dateedit/quick_date_edit.h"
#include "gui/platform/error_guard.h"

#include <QFontInfo>
#include <QFontMetrics>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QScreen>

namespace tavirel {

namespace {

const QColor kSilver(0xC0, 0xC0, 0xC0);
const QColor kGray(0x80, 0x80, 0x80);
const QColor kWhite(0xFF, 0xFF, 0xFF);
const QColor kBlack(0x00, 0x00, 0x00);

// Written in English, Sunday first, whatever the locale, and translated with the interface.
const char *const kDayNames[7] = {QT_TRANSLATE_NOOP("tavirel::QuickDatePopup", "Su"),
                                  QT_TRANSLATE_NOOP("tavirel::QuickDatePopup", "Mo"),
                                  QT_TRANSLATE_NOOP("tavirel::QuickDatePopup", "Tu"),
                                  QT_TRANSLATE_NOOP("tavirel::QuickDatePopup", "We"),
                                  QT_TRANSLATE_NOOP("tavirel::QuickDatePopup", "Th"),
                                  QT_TRANSLATE_NOOP("tavirel::QuickDatePopup", "Fr"),
                                  QT_TRANSLATE_NOOP("tavirel::QuickDatePopup", "Sa")};

QFont boldOf(const QFont &font)
{
    QFont bold = font;
    bold.setBold(true);
    return bold;
}

CalendarLayout measure(const QFont &font)
{
    const QFontMetrics metrics(font);
    return CalendarLayout::fromFontMetrics(metrics.averageCharWidth(), metrics.height());
}

} // namespace

QuickDatePopup::QuickDatePopup(QuickDateEdit *owner, const QFont &font)
    : QDialog(owner, Qt::Dialog | Qt::FramelessWindowHint), m_font(font), m_boldFont(boldOf(font)),
      m_layout(measure(font)), m_locale(owner->dateLocale()),
      m_today([owner] { return owner->today(); })
{
    setObjectName(QStringLiteral("quickDatePopup"));
    setModal(true);
    setFont(m_font);
    setFixedSize(m_layout.windowSize());
    const QRect ownerClient(owner->mapToGlobal(QPoint(0, 0)), owner->size());
    const QScreen *screen = owner->screen();
    const QRect screenRect = screen ? screen->geometry() : QRect(QPoint(0, 0), QSize(1024, 768));
    move(popupPosition(ownerClient, size(), screenRect));
}

QFont QuickDatePopup::calendarFont()
{
    const QFont original(QStringLiteral("MS Sans Serif"), 6);
    if (QFontInfo(original).family() == original.family())
        return original;
    // That face only exists as bitmaps whose smallest size, 11 pixels to the em and 13 high,
    // is what 6 points gave. A scalable sans-serif of that em stands in for it, made larger
    // if needed so that rows clear the 16-pixel month buttons (a line of 12 pixels or more).
    QFont substitute;
    substitute.setFamilies({QStringLiteral("Liberation Sans"), QStringLiteral("Arial"),
                            QStringLiteral("Helvetica"), QStringLiteral("Nimbus Sans"),
                            QStringLiteral("DejaVu Sans")});
    substitute.setStyleHint(QFont::SansSerif);
    int pixels = 11;
    substitute.setPixelSize(pixels);
    while (QFontMetrics(substitute).height() < 12 && pixels < 16)
        substitute.setPixelSize(++pixels);
    return substitute;
}

QuickDatePopup::ModalResult QuickDatePopup::pick(QDate &date)
{
    goToDate(date.isNull() ? m_today() : date);
    if (exec() != Confirmed)
        return Cancelled;
    date = m_currentDate;
    return Confirmed;
}

void QuickDatePopup::goToDate(const QDate &date)
{
    m_previousCell = m_currentCell;
    const QDate previous = m_currentDate;
    m_currentDate = date;
    m_currentCell = cellOfDate(date);
    if (m_gridFilled && previous.year() == date.year() && previous.month() == date.month())
        return;
    m_gridFilled = true;
    m_dayCells = monthCells(date.year(), date.month());
    if (isVisible())
        update();
}

void QuickDatePopup::drawSelectedDay(int cell)
{
    if (cell < 1 || cell > kCalendarCells - 1 || !holdsDay(cell))
        return;
    if (m_previousCell > 0)
        update(cellRect(m_previousCell));
    update(cellRect(cell));
}

QString QuickDatePopup::headerText() const
{
    //: The calendar's header: the chosen day as a date pattern (d day, MMMM month's name, yyyy
    //: year, 'quoted' words), short enough for the header between the month buttons.
    return formatDate(m_currentDate, tr("MMMM d, yyyy"), m_locale);
}

QString QuickDatePopup::dayName(int column)
{
    return tr(kDayNames[column - 1]);
}

bool QuickDatePopup::holdsDay(int cell) const
{
    return cell >= 1 && cell <= kCalendarCells && m_dayCells[cell - 1] != QStringLiteral("  ");
}

void QuickDatePopup::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    const int w = width();
    const int h = height();
    const int u = m_layout.cellUnit();
    const int rowHeight = m_layout.rowHeight();

    // Frame: a raised edge round the silver face.
    painter.fillRect(rect(), kSilver);
    painter.setPen(kWhite);
    painter.drawLine(0, 0, w - 1, 0);
    painter.drawLine(0, 0, 0, h - 1);
    painter.setPen(kGray);
    painter.drawLine(w - 1, 0, w - 1, h - 1);
    painter.drawLine(0, h - 1, w - 1, h - 1);

    // Header and day names, in bold.
    painter.setFont(m_boldFont);
    painter.setPen(kBlack);
    const QRect header = m_layout.header(w);
    painter.fillRect(header, kSilver);
    painter.drawText(header, Qt::AlignCenter | Qt::TextSingleLine, headerText());
    for (int column = 1; column <= 7; ++column) {
        painter.drawText(m_layout.dayNameBox(column),
                         Qt::AlignHCenter | Qt::AlignTop | Qt::TextSingleLine, dayName(column));
    }
    painter.setPen(kGray);
    painter.drawLine(4, 2 * rowHeight - 1, 21 * u + 3, 2 * rowHeight - 1);
    painter.setPen(kWhite);
    painter.drawLine(4, 2 * rowHeight, 21 * u + 3, 2 * rowHeight);

    // Days, the selected one last.
    for (int cell = 1; cell <= kCalendarCells; ++cell) {
        if (cell != m_currentCell)
            drawCell(painter, cell);
    }
    drawMonthButton(painter, m_layout.previousButton(), true);
    drawMonthButton(painter, m_layout.nextButton(), false);
    drawCell(painter, m_currentCell);
}

void QuickDatePopup::drawCell(QPainter &painter, int cell) const
{
    if (cell < 1 || cell > kCalendarCells)
        return;
    const QRect box = cellRect(cell);
    const bool selected = cell == m_currentCell && cell < kCalendarCells && holdsDay(cell);
    painter.setFont(selected ? m_boldFont : m_font);
    painter.setPen(kBlack);
    painter.drawText(box, Qt::AlignCenter | Qt::TextSingleLine, m_dayCells[cell - 1]);
    if (!selected)
        return;
    // Sunken edge: gray left and top, white right and bottom.
    const int l = box.left();
    const int t = box.top();
    const int r = box.left() + box.width();
    const int b = box.top() + box.height();
    painter.setPen(kGray);
    painter.drawLine(l, b - 1, l, t);
    painter.drawLine(l, t, r - 1, t);
    painter.setPen(kWhite);
    painter.drawLine(r - 1, t, r - 1, b - 1);
    painter.drawLine(r - 1, b - 1, l, b - 1);
    painter.setPen(kBlack);
    painter.setFont(m_font);
}

void QuickDatePopup::drawMonthButton(QPainter &painter, const QRect &button, bool previous) const
{
    const int l = button.left();
    const int t = button.top();
    const int r = button.left() + button.width();
    const int b = button.top() + button.height();
    painter.setPen(kBlack);
    painter.setBrush(kSilver);
    painter.drawRect(l, t, r - l - 1, b - t - 1);
    painter.setPen(kWhite);
    painter.drawLine(l + 1, t + 1, r - 2, t + 1);
    painter.drawLine(l + 1, t + 1, l + 1, b - 2);
    painter.setPen(kGray);
    painter.drawLine(r - 2, t + 1, r - 2, b - 2);
    painter.drawLine(l + 1, b - 2, r - 2, b - 2);
    const QPoint previousTriangle[3] = {QPoint(r - 5, t + 3), QPoint(r - 5, b - 4),
                                        QPoint(l + 3, t + 7)};
    const QPoint nextTriangle[3] = {QPoint(l + 4, t + 3), QPoint(l + 4, b - 4),
                                    QPoint(r - 4, t + 7)};
    painter.setPen(kBlack);
    painter.setBrush(kBlack);
    painter.drawPolygon(previous ? previousTriangle : nextTriangle, 3);
    painter.setBrush(Qt::NoBrush);
}

void QuickDatePopup::keyPressEvent(QKeyEvent *event)
{
    const int key = event->key();
    guarded([this, key] { handleKey(key); });
    event->accept();
}

void QuickDatePopup::mousePressEvent(QMouseEvent *event)
{
    const QPoint point = event->position().toPoint();
    guarded([this, point] { pressAt(point); });
    event->accept();
}

void QuickDatePopup::mouseMoveEvent(QMouseEvent *event)
{
    const QPoint point = event->position().toPoint();
    guarded([this, point] { dragTo(point); });
    event->accept();
}

void QuickDatePopup::mouseReleaseEvent(QMouseEvent *event)
{
    guarded([this] { endPress(); });
    event->accept();
}

void QuickDatePopup::handleKey(int key)
{
    switch (key) {
    case Qt::Key_Return:
    case Qt::Key_Enter:
        done(Confirmed);
        break;
    case Qt::Key_Escape:
        done(Cancelled);
        break;
    case Qt::Key_PageUp:
        step(CalendarStep::PreviousMonth);
        break;
    case Qt::Key_PageDown:
        step(CalendarStep::NextMonth);
        break;
    case Qt::Key_End:
        step(CalendarStep::NextYear);
        break;
    case Qt::Key_Home:
        step(CalendarStep::PreviousYear);
        break;
    case Qt::Key_Left:
        step(CalendarStep::PreviousDay);
        break;
    case Qt::Key_Up:
        step(CalendarStep::PreviousWeek);
        break;
    case Qt::Key_Right:
        step(CalendarStep::NextDay);
        break;
    case Qt::Key_Down:
        step(CalendarStep::NextWeek);
        break;
    default:
        break;
    }
}

void QuickDatePopup::pressAt(const QPoint &point)
{
    bool handled = false;
    if (m_layout.hitsPreviousButton(point)) {
        step(CalendarStep::PreviousMonth);
        handled = true;
    }
    if (m_layout.hitsNextButton(point)) {
        step(CalendarStep::NextMonth);
        handled = true;
    }
    if (m_layout.hitsDayGrid(point)) {
        // Any press in the grid is taken, even on an empty cell or the grid's edge.
        const int cell = cellAt(point.x(), point.y());
        if (holdsDay(cell)) {
            goToDate(m_currentDate.addDays(cell - m_currentCell));
            drawSelectedDay(cell);
            m_tracking = true;
        }
        handled = true;
    }
    if (!handled)
        done(Cancelled);
}

void QuickDatePopup::dragTo(const QPoint &point)
{
    if (!m_tracking || !m_layout.hitsDayGrid(point))
        return;
    const int cell = cellAt(point.x(), point.y());
    if (holdsDay(cell) && cell != m_currentCell) {
        goToDate(m_currentDate.addDays(cell - m_currentCell));
        drawSelectedDay(cell);
    }
}

void QuickDatePopup::endPress()
{
    if (m_tracking)
        done(Confirmed);
}

void QuickDatePopup::step(CalendarStep calendarStep)
{
    moveTo(stepDate(m_currentDate, calendarStep));
}

void QuickDatePopup::moveTo(const QDate &date)
{
    goToDate(date);
    drawSelectedDay(m_currentCell);
}

} // namespace tavirel
