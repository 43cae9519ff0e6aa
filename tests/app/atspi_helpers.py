"""What the tests that read the running program through AT-SPI share: walking its objects,
finding a control as a screen reader's user finds it, pressing it, waiting for a state."""
import time

import pyatspi


def wait_for(condition, seconds=10.0):
    """The condition's first true result within the time, or its last result."""
    end = time.monotonic() + seconds
    while True:
        result = condition()
        if result or time.monotonic() > end:
            return result
        time.sleep(0.1)


def children(obj):
    try:
        return [child for child in obj if child is not None]
    except Exception:
        return []


def walk(obj):
    yield obj
    for child in children(obj):
        yield from walk(child)


def has(obj, state):
    try:
        return obj.getState().contains(state)
    except Exception:
        return False


def showing(obj):
    return has(obj, pyatspi.STATE_SHOWING)


def role(obj):
    try:
        return obj.getRole()
    except Exception:  # gone meanwhile
        return None


def text_of(obj):
    try:
        text = obj.queryText()
        return text.getText(0, text.characterCount)
    except Exception:
        return ""


def find(root, name=None, role=None, only_showing=True):
    """The first object below root (root included) with that name and role, on screen."""
    for obj in walk(root):
        try:
            if name is not None and obj.name != name:
                continue
            if role is not None and obj.getRole() != role:
                continue
        except Exception:
            continue
        if only_showing and not showing(obj):
            continue
        return obj
    return None


def press(obj, action="Press"):
    """Does the object's action of that name; False when it has none."""
    actions = obj.queryAction()
    for i in range(actions.nActions):
        if actions.getName(i) == action:
            actions.doAction(i)
            return True
    return False


def the_program():
    for app in pyatspi.Registry.getDesktop(0):
        if app is not None and app.name == "Tavirel":
            return app
    return None


def program_objects():
    """Every object of the running program, whatever its application name's case."""
    for app in pyatspi.Registry.getDesktop(0):
        if app is not None and app.name.lower().startswith("tavirel"):
            yield from walk(app)


def due_message(app):
    """The due message on screen, a box of the program's own: None when there is none."""
    return next((c for c in children(app) if role(c) == pyatspi.ROLE_ALERT and showing(c)),
                None)
