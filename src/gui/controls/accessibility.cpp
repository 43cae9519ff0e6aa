/*
 * Turns plain widgets into buttons for the keyboard and assistive technology, and hides helper
 * cells from both. mark stores a kind on the control as a dynamic property; programControls, a
 * factory installed in Qt, reads it when an interface is created and returns the matching class. A
 * press from assistive technology goes through doAction to a queued clicked(), while a key press
 * goes through the PressKeys filter and acts at once.
 */
#include "gui/controls/accessibility.h"

#include <QAbstractButton>
#include <QAccessible>
#include <QAccessibleWidget>
#include <QKeyEvent>
#include <QMetaObject>
#include <QWidget>

namespace tavirel {

namespace {

const char *const kKindProperty = "tavirelAccessibleKind";
const char *const kButtonKind = "button";
const char *const kHiddenCellKind = "hiddenCell";

bool isKind(const QObject *object, const char *kind)
{
    // An object without the property gives an empty array, which equals neither kind.
    return object->property(kKindProperty).toByteArray() == kind;
}

// Asked through assistive technology, possibly from inside one of its own calls: the click
// comes from the event loop, as a pressed button's does, so that a dialog it opens does not
// run inside that call.
void pressLater(QWidget *control)
{
    QMetaObject::invokeMethod(control, "clicked", Qt::QueuedConnection);
}

class KeyboardButtonAccessible final : public QAccessibleWidget
{
public:
    explicit KeyboardButtonAccessible(QWidget *control)
        : QAccessibleWidget(control, QAccessible::Button)
    {
    }

    QString text(QAccessible::Text t) const override
    {
        QString result = QAccessibleWidget::text(t);
        // A name the base class finds wins; the caption only fills an empty one.
        if (t == QAccessible::Name && result.isEmpty())
            result = widget()->property("caption").toString(); // a panel's caption
        return result;
    }

    QStringList actionNames() const override
    {
        return QStringList{pressAction()} + QAccessibleWidget::actionNames();
    }

    void doAction(const QString &actionName) override
    {
        // Must test the same name that actionNames lists, or the offered press would fall through
        // to the base class.
        if (actionName == pressAction())
            pressLater(widget());
        else
            QAccessibleWidget::doAction(actionName);
    }

    QStringList keyBindingsForAction(const QString &actionName) const override
    {
        if (actionName == pressAction())
            return {QStringLiteral("Space"), QStringLiteral("Return")};
        return QAccessibleWidget::keyBindingsForAction(actionName);
    }
};

class HiddenCellAccessible final : public QAccessibleWidget
{
public:
    explicit HiddenCellAccessible(QWidget *cell) : QAccessibleWidget(cell, QAccessible::Client) {}

    QAccessible::State state() const override
    {
        QAccessible::State result = QAccessibleWidget::state();
        // The state is corrected on top of the base class's, so its other flags still hold.
        result.invisible = true;
        result.focusable = false;
        result.editable = false;
        return result;
    }
};

QAccessibleInterface *programControls(const QString &, QObject *object)
{
    auto *widget = qobject_cast<QWidget *>(object);
    if (widget == nullptr)
        return nullptr;
    if (isKind(widget, kButtonKind))
        return new KeyboardButtonAccessible(widget);
    if (isKind(widget, kHiddenCellKind))
        return new HiddenCellAccessible(widget);
    // A null result leaves an unmarked object to Qt's other factories.
    return nullptr;
}

// The interface looked up before the control was marked is dropped: the next look-up makes
// the marked one.
void mark(QWidget *control, const char *kind)
{
    // Runs with the first marked control, and has to come before the look-up below so that a newly
    // made interface already comes from programControls.
    static const bool installed = [] {
        QAccessible::installFactory(programControls);
        return true;
    }();
    Q_UNUSED(installed);
    control->setProperty(kKindProperty, QByteArray(kind));
    QAccessibleInterface *current = QAccessible::queryAccessibleInterface(control);
    // With no interface made yet, the look-up itself creates the marked one and nothing is
    // dropped; only one made earlier by another factory fails both casts.
    const bool marked = dynamic_cast<KeyboardButtonAccessible *>(current) != nullptr ||
                        dynamic_cast<HiddenCellAccessible *>(current) != nullptr;
    if (current != nullptr && !marked)
        QAccessible::deleteAccessibleInterface(QAccessible::uniqueId(current));
}

// Space and Enter press a marked control; Enter and Return press a button.
class PressKeys final : public QObject
{
public:
    using QObject::QObject;

    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() != QEvent::KeyPress)
            return false;
        const auto *key = static_cast<QKeyEvent *>(event);
        // Enter on the number pad carries KeypadModifier, so that one is let through; Ctrl+Enter
        // or Shift+Space goes on to the control.
        if (key->modifiers() & ~Qt::KeypadModifier)
            return false;
        const bool enter = key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter;
        if (auto *button = qobject_cast<QAbstractButton *>(watched)) {
            if (!enter)
                return false; // Space is the button's own
            button->click();
            return true;
        }
        if (!enter && key->key() != Qt::Key_Space)
            return false;
        // Called directly, unlike pressLater, since a key press already comes from the event loop.
        QMetaObject::invokeMethod(watched, "clicked");
        return true;
    }
};

} // namespace

void makeKeyboardButton(QWidget *control)
{
    mark(control, kButtonKind);
    // Tab reaches the control, but a mouse click does not move the focus to it.
    control->setFocusPolicy(Qt::TabFocus);
    // The filter is a child of the control and is deleted with it.
    control->installEventFilter(new PressKeys(control));
}

void pressOnEnter(QAbstractButton *button)
{
    button->installEventFilter(new PressKeys(button));
}

void hideFromAssistiveTechnology(QWidget *cell)
{
    mark(cell, kHiddenCellKind);
    cell->setFocusPolicy(Qt::NoFocus);
}

} // namespace tavirel
