/*
 * Measures the text against the label's box at each paint and draws it smaller when it does not
 * fit. paintEvent asks fittedFont, which searches with fits; nothing is cached, so a new text,
 * font or size counts from the next paint.
 */
#include "gui/controls/fit_label.h"

#include <QPainter>

namespace tavirel {

namespace {

constexpr int kSmallestPixelSize = 6;

int flagsOf(const QLabel &label)
{
    return int(label.alignment()) | (label.wordWrap() ? int(Qt::TextWordWrap) : 0);
}

} // namespace

FitLabel::FitLabel(QWidget *parent) : QLabel(parent) {}

FitLabel::~FitLabel() = default;

bool FitLabel::fits(const QFont &font) const
{
    const QRect box = contentsRect();
    const QRect needed = QFontMetrics(font).boundingRect(box, flagsOf(*this), text());
    return needed.height() <= box.height() && needed.width() <= box.width();
}

QFont FitLabel::fittedFont() const
{
    QFont fitted = font();
    if (text().isEmpty() || fits(fitted))
        return fitted;
    // The largest size that fits, found by halving: each try lays the whole text out.
    int tooLarge = QFontInfo(fitted).pixelSize();
    // The floor is taken without being tried, so at 6 pixels the text may still overflow.
    int largestFitting = kSmallestPixelSize;
    while (tooLarge - largestFitting > 1) {
        // From 20 pixels the first try is (20 + 6) / 2 = 13; if it fits, the next is 16.
        const int middle = (tooLarge + largestFitting) / 2;
        fitted.setPixelSize(middle);
        if (fits(fitted))
            largestFitting = middle;
        else
            tooLarge = middle;
    }
    // The last try may have been too large, so the size is set again.
    fitted.setPixelSize(largestFitting);
    return fitted;
}

void FitLabel::paintEvent(QPaintEvent *event)
{
    const QFont fitted = fittedFont();
    if (fitted == font() || textFormat() == Qt::RichText) {
        QLabel::paintEvent(event);
        return;
    }
    QPainter painter(this);
    painter.setFont(fitted);
    painter.setPen(palette().color(foregroundRole()));
    painter.drawText(contentsRect(), flagsOf(*this), text());
}

} // namespace tavirel
