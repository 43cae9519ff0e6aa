#!/usr/bin/python3
"""Reads the running program's due message, its buttons, the due list, the toolbar and the user
guide through AT-SPI and compares them with the texts of one language.

Usage: languages_atspi_test.py de|en|C  (the program runs already, on $DISPLAY, with its note 3
due tomorrow and titled "Demain")."""
import sys

import pyatspi

import atspi_helpers
from atspi_helpers import (children, find, press, role, showing, the_program, wait_for,
                           walk)

TEXTS = {
    "C": {
        "message": "Vous avez au moins 1 note à écheance",
        "choices": ["OK", "Dans une heure", "Demain", "Dans une semaine"],
        "due list": "Notes à échéance",
        "row": "Note 3 : Demain, à échéance",
        "toolbar": "Configurer le rappel avant échéance",
        "help": "Aide du programme",
        "guide": "Aide de Tavirel",
        "sections": ["La fenêtre", "Les notes", "Échéances et rappel"],
    },
    "de": {
        "message": "Mindestens 1 Notiz ist fällig",
        "choices": ["OK", "In einer Stunde", "Morgen", "In einer Woche"],
        "due list": "Fällige Notizen",
        "row": "Notiz 3: Demain, fällig",
        "toolbar": "Erinnerung vor Fälligkeit einstellen",
        "help": "Programmhilfe",
        "guide": "Tavirel-Hilfe",
        "sections": ["Das Fenster", "Die Notizen", "Fälligkeit und Erinnerung"],
    },
    "en": {
        "message": "You have at least 1 note due",
        "choices": ["OK", "In an hour", "Tomorrow", "In a week"],
        "due list": "Due notes",
        "row": "Note 3: Demain, due",
        "toolbar": "Set the reminder before the due date",
        "help": "Program help",
        "guide": "Tavirel Help",
        "sections": ["The window", "The notes", "Due dates and reminders"],
    },
}
language = sys.argv[1]
texts = TEXTS[language]
failures = []


def fail(message):
    print(f"FAIL ({language}): {message}")
    failures.append(message)


app = wait_for(the_program, 20)
if app is None:
    print(f"FAIL ({language}): the program is not on the accessibility bus")
    sys.exit(1)


def due_message():
    return atspi_helpers.due_message(app)


box = wait_for(due_message, 20)
if box is None:
    fail("no due message")
else:
    said = []
    for obj in walk(box):
        try:
            said += [obj.name, obj.description]
            said.append(obj.queryText().getText(0, -1))
        except Exception:  # no text to read
            pass
    if not any(texts["message"] in text for text in said):
        fail(f"the due message reads {said}")
    buttons = [o.name for o in walk(box) if role(o) == pyatspi.ROLE_PUSH_BUTTON]
    if buttons != texts["choices"]:
        fail(f"the due message's buttons read {buttons}")
    for _ in range(5):
        box = due_message()
        if box is None:
            break
        press(find(box, "OK", pyatspi.ROLE_PUSH_BUTTON))
        wait_for(lambda: due_message() is None, 3)

frame = wait_for(lambda: find(app, "Tavirel v1.1"), 20)
if frame is None:
    print(f"FAIL ({language}): the main window does not show")
    sys.exit(1)
due_list = wait_for(lambda: find(frame, texts["due list"]))
rows = [row.name for row in children(due_list)] if due_list is not None else []
if len(rows) != 7 or rows[2] != texts["row"]:
    fail(f"the due list '{texts['due list']}' reads {rows}")
if find(frame, texts["toolbar"], pyatspi.ROLE_PUSH_BUTTON) is None:
    names = [o.name for o in walk(frame) if role(o) == pyatspi.ROLE_PUSH_BUTTON and showing(o)]
    fail(f"no toolbar button '{texts['toolbar']}' among {names}")

# The user guide, from the toolbar's help button, in the same language.
helper = find(frame, texts["help"], pyatspi.ROLE_PUSH_BUTTON)
if helper is None or not press(helper):
    fail(f"no help button '{texts['help']}' to press")
else:
    guide = wait_for(lambda: find(app, texts["guide"]), 10)
    if guide is None:
        fail(f"no guide window '{texts['guide']}'")
    else:
        sections = [o.name for o in walk(guide) if role(o) == pyatspi.ROLE_LIST_ITEM]
        if sections[:3] != texts["sections"]:
            fail(f"the guide's contents read {sections}")
if not failures:
    print(f"{language}: the due message, the due list, the toolbar and the guide speak it")
sys.exit(1 if failures else 0)
