#pragma once

#include "gui/controls/click_tracker.h"

#include <QWidget>

namespace tavirel {

// A panel in the classic 3-D style: filled with its Window colour, an outer and an inner
// bevel of a given width with a gap of the panel's colour between them, an optional sunken
// single-line border around everything, and an optional caption centred in its font and
// WindowText colour (black or white instead when that colour does not read on the panel's).
// A click on it emits clicked(), for the panels that act as swatches.
class Panel final : public QWidget
{
    Q_OBJECT
    Q_PROPERTY(Bevel bevelOuter READ bevelOuter WRITE setBevelOuter)
    Q_PROPERTY(Bevel bevelInner READ bevelInner WRITE setBevelInner)
    Q_PROPERTY(int bevelWidth READ bevelWidth WRITE setBevelWidth)
    Q_PROPERTY(int borderWidth READ borderWidth WRITE setBorderWidth)
    Q_PROPERTY(bool singleBorder READ singleBorder WRITE setSingleBorder)
    Q_PROPERTY(QString caption READ caption WRITE setCaption)

public:
    enum Bevel
    {
        NoBevel,
        Lowered,
        Raised
    };
    Q_ENUM(Bevel)

    explicit Panel(QWidget *parent = nullptr);
    ~Panel() override;
    Q_DISABLE_COPY_MOVE(Panel)

    Bevel bevelOuter() const { return m_bevelOuter; }
    void setBevelOuter(Bevel bevel);
    Bevel bevelInner() const { return m_bevelInner; }
    void setBevelInner(Bevel bevel);
    int bevelWidth() const { return m_bevelWidth; }
    void setBevelWidth(int width);
    int borderWidth() const { return m_borderWidth; }
    void setBorderWidth(int width);
    bool singleBorder() const { return m_singleBorder; }
    void setSingleBorder(bool single);
    QString caption() const { return m_caption; }
    void setCaption(const QString &caption);

signals:
    void clicked();

protected:
    void paintEvent(QPaintEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;

private:
    Bevel m_bevelOuter = Raised;
    Bevel m_bevelInner = NoBevel;
    int m_bevelWidth = 1;
    int m_borderWidth = 0;
    bool m_singleBorder = false;
    QString m_caption;
    ClickTracker m_click;
};

} // namespace tavirel
