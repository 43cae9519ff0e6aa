#pragma once

#include <QStringList>
#include <QWidget>

class QButtonGroup;
class QRadioButton;

namespace tavirel {

// A captioned group of radio items laid out in columns. No item is chosen at creation, and
// clicked() tells that the chosen item changed, whether the user chose another item or the
// program set a different index. Choosing the item already chosen again emits nothing. The group
// fills its background with its Window colour and draws its caption and items in its WindowText
// colour.
class RadioGroup final : public QWidget
{
    Q_OBJECT
    Q_PROPERTY(QString title READ title WRITE setTitle)
    Q_PROPERTY(QStringList items READ items WRITE setItems)
    Q_PROPERTY(int columns READ columns WRITE setColumns)
    Q_PROPERTY(int itemIndex READ itemIndex WRITE setItemIndex)

public:
    explicit RadioGroup(QWidget *parent = nullptr);
    ~RadioGroup() override;
    Q_DISABLE_COPY_MOVE(RadioGroup)

    QString title() const { return m_title; }
    void setTitle(const QString &title);

    QStringList items() const;
    // Replaces the items. The choice stays when the number of items does not change, else
    // none is chosen afterwards.
    void setItems(const QStringList &items);
    // Changes the text of one item and keeps the choice; an index out of range is ignored.
    void setItem(int index, const QString &text);
    int count() const;

    int columns() const { return m_columns; }
    void setColumns(int columns);

    // -1 when no item is chosen.
    int itemIndex() const { return m_itemIndex; }
    // Out-of-range values are brought to the nearest valid one (-1 or the last item).
    void setItemIndex(int index);

    QRadioButton *button(int index) const;

signals:
    void clicked();

protected:
    void paintEvent(QPaintEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;
    void changeEvent(QEvent *event) override;

private:
    void buttonToggled(int index, bool checked);
    void arrangeButtons();

    QString m_title;
    int m_columns = 1;
    int m_itemIndex = -1;
    QButtonGroup *m_group;
    QList<QRadioButton *> m_buttons;
};

} // namespace tavirel
