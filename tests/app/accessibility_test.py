#!/usr/bin/python3
"""Reads the running program as a screen reader does, through AT-SPI: on every page, each
control that shows and that one can act on has a name; the cells that only hold values are
not offered as text to edit; the due list's rows read as their notes; the swatches and the
mail link are buttons one can press; Tab alone reaches the whole toolbar.

Usage: accessibility_test.py  (the program runs already, on $DISPLAY, with its note 3 due
and titled "Demain")."""
import subprocess
import sys
import time

import pyatspi

import atspi_helpers
from atspi_helpers import children, find, has, role, showing, the_program, wait_for, walk

INTERACTIVE = {
    pyatspi.ROLE_PUSH_BUTTON, pyatspi.ROLE_TOGGLE_BUTTON, pyatspi.ROLE_RADIO_BUTTON,
    pyatspi.ROLE_CHECK_BOX, pyatspi.ROLE_TEXT, pyatspi.ROLE_ENTRY,
    pyatspi.ROLE_PASSWORD_TEXT, pyatspi.ROLE_LIST, pyatspi.ROLE_LIST_ITEM,
    pyatspi.ROLE_PAGE_TAB, pyatspi.ROLE_PAGE_TAB_LIST, pyatspi.ROLE_COMBO_BOX,
    pyatspi.ROLE_SPIN_BUTTON, pyatspi.ROLE_MENU_ITEM, pyatspi.ROLE_LINK, pyatspi.ROLE_SLIDER,
}
TOOLBAR = [
    "Configurer le rappel avant échéance",
    "Options : impression et effacement des notes",
    "Informations sur le programme",
    "Cacher le programme dans la barre des tâches",
    "Visualiser toutes les notes",
    "Valider l'échéance des notes",
    "Aide du programme",
]

failures = []


def fail(message):
    print("FAIL: " + message)
    failures.append(message)


def press(obj, action="Press"):
    if atspi_helpers.press(obj, action):
        return True
    fail(f"'{obj.name}' has no {action} action")
    return False


def unnamed_controls(frame):
    found = []
    for obj in walk(frame):
        if not showing(obj):
            continue
        interactive = obj.getRole() in INTERACTIVE or has(obj, pyatspi.STATE_FOCUSABLE)
        if interactive and not obj.name.strip():
            parent = obj.parent.name if obj.parent is not None else ""
            found.append(f"{obj.getRoleName()} in '{parent}'")
    return found


def check_page(frame, page, shown_control):
    if not wait_for(lambda: find(frame, shown_control) is not None):
        fail(f"{page}: '{shown_control}' does not show")
        return
    for control in unnamed_controls(frame):
        fail(f"{page}: an unnamed control shows: {control}")
    print(f"{page}: checked")


app = wait_for(the_program, 20)
if app is None:
    print("FAIL: the program is not on the accessibility bus")
    sys.exit(1)

# The due message comes first; its OK button is pressed as a screen reader user would (a press
# that comes while the box is still settling may be lost: it is pressed again then).
def due_message():
    return atspi_helpers.due_message(app)


if wait_for(due_message, 20) is None:
    fail("no due message")
for _ in range(5):
    box = due_message()
    if box is None:
        break
    press(find(box, "OK", pyatspi.ROLE_PUSH_BUTTON))
    wait_for(lambda: due_message() is None, 3)
if due_message() is not None:
    fail("the due message's OK button does not close it")
frame = wait_for(lambda: find(app, "Tavirel v1.1"), 20)
if frame is None:
    print("FAIL: the main window does not show")
    sys.exit(1)

# The due list: note 3's row reads as it, the blank rows as notes not due.
check_page(frame, "due list", "Notes à échéance")
rows = [row.name for row in children(find(frame, "Notes à échéance") or frame)
        if row.getRole() == pyatspi.ROLE_LIST_ITEM]
if len(rows) != 7 or "Demain" not in rows[2] or "pas à échéance" not in rows[0]:
    fail(f"the due list's rows read {rows}")
press(find(frame, "Fermer la liste des notes à échéance"))
wait_for(lambda: find(frame, "Notes à échéance") is None)

# The cells that only hold values are not text one could edit, shown or not.
for obj in walk(frame):
    if has(obj, pyatspi.STATE_EDITABLE) and not obj.name.strip():
        fail(f"an unnamed {obj.getRoleName()} is offered for editing")

# Every page: the notes through their tabs, the others through the toolbar.
tabs = find(frame, role=pyatspi.ROLE_PAGE_TAB_LIST)
# (Note 1 last: its tab stayed the current one while the about page was in front.)
for k in [2, 3, 4, 5, 6, 7, 1]:
    press(children(tabs)[k - 1])
    check_page(frame, f"note {k}", "Texte de la note")
    frame_text = [o for o in walk(frame) if showing(o) and o.name == "Titre de la note"]
    title = frame_text[0].queryText().getText(0, -1) if frame_text else None
    if title != ("Demain" if k == 3 else ""):
        fail(f"note {k}'s tab shows the title {title!r}")
pages = [
    ("Configurer le rappel avant échéance", "Choisir la couleur du fond des notes"),
    ("Options : impression et effacement des notes", "Effacer toutes les notes"),
    ("Visualiser toutes les notes", "Toutes les notes"),
    ("Informations sur le programme", None),
]
for button, shown in pages:
    press(find(frame, button))
    if shown is None:
        shown = wait_for(lambda: next((o.name for o in walk(frame)
                                       if showing(o) and o.name.startswith("Écrire à")), None))
        if shown is None:
            fail("the mail link does not show on the about page")
            continue
    check_page(frame, button, shown)

# The swatches and the mail link are buttons one can press.
for name in ["Choisir la couleur du fond des notes", "Choisir la police de caractères des notes"]:
    swatch = find(frame, name, only_showing=False)
    if swatch is None or swatch.getRole() != pyatspi.ROLE_PUSH_BUTTON:
        fail(f"the swatch '{name}' is no button")
    elif "Press" not in [swatch.queryAction().getName(i)
                         for i in range(swatch.queryAction().nActions)]:
        fail(f"the swatch '{name}' cannot be pressed")
mail = next((o for o in walk(frame) if o.name.startswith("Écrire à")), None)
if mail is None or mail.getRole() != pyatspi.ROLE_PUSH_BUTTON:
    fail("the mail link is no button")

# Tab alone goes round the window and through the whole toolbar. (The current tab says it is
# focused whatever has the focus: it is left out.)
window = subprocess.run(["xdotool", "search", "--onlyvisible", "--name", "^Tavirel v1.1$"],
                        capture_output=True, text=True).stdout.split()
if window:
    subprocess.run(["xdotool", "windowactivate", "--sync", window[0]], check=False)
reached = []
for _ in range(30):
    subprocess.run(["xdotool", "key", "Tab"], check=False)
    time.sleep(0.2)
    reached += [o.name for o in walk(frame) if showing(o) and has(o, pyatspi.STATE_FOCUSED)
                and o.getRole() != pyatspi.ROLE_PAGE_TAB]
    if all(name in reached for name in TOOLBAR):
        break
missing = [name for name in TOOLBAR if name not in reached]
if missing:
    fail(f"Tab does not reach {missing}; it reached {reached}")

if failures:
    print(f"{len(failures)} failure(s)")
    sys.exit(1)
print("Every control that shows has a name; Tab reaches the toolbar")
