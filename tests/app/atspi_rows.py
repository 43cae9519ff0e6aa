#!/usr/bin/python3
"""Prints the rows of the running program's list on screen with the given accessible name,
one a line, as a screen reader reads them: nothing when there is no such list.

Usage: atspi_rows.py NAME  (the program runs already, with the accessibility bus up)."""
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
        found = find(app, sys.argv[1])
        if found is not None:
            for i in range(found.childCount):
                print(found.getChildAtIndex(i).name)
            break
