#!/usr/bin/python3
"""Prints the text of the control of the running program that is on screen and has the given
accessible name, as a screen reader reads it: nothing when there is none.

Usage: atspi_text.py NAME  (the program runs already, with the accessibility bus up)."""
import sys

import pyatspi


def find(obj, name, depth=0):
    if obj is None or depth > 40:
        return None
    try:
        if obj.name == name and obj.getState().contains(pyatspi.STATE_SHOWING):
            return obj
        for i in range(obj.childCount):
            found = find(obj.getChildAtIndex(i), name, depth + 1)
            if found is not None:
                return found
    except Exception:
        pass
    return None


for app in pyatspi.Registry.getDesktop(0):
    if app is not None and app.name.lower().startswith("tavirel"):
        control = find(app, sys.argv[1])
        if control is not None:
            text = control.queryText()
            print(text.getText(0, text.characterCount), end="")
            break
