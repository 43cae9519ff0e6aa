#!/usr/bin/python3
"""Presses the control of the running program that is on screen and has the given accessible
name, as a screen reader's user would: exits with 1 when there is none.

Usage: press_control.py NAME  (the program runs already, with the accessibility bus up)."""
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
            actions = control.queryAction()
            for i in range(actions.nActions):
                if actions.getName(i) in ("Press", "Toggle"):
                    actions.doAction(i)
                    sys.exit(0)
sys.exit(1)
