#!/usr/bin/python3
"""Acts on the running program through AT-SPI, as a screen reader's user does.

Usage (the program runs already, with the accessibility bus up):
  atspi_control.py press NAME     presses the control on screen with that accessible name
                                  (a button, a radio button); exit status 1 when none is there
  atspi_control.py says TEXT      exit status 0 when something of the program on screen has a
                                  name or a text holding TEXT (a notice, a label), 1 otherwise
  atspi_control.py text NAME      prints the text of the control on screen with that name, as a
                                  screen reader reads it: nothing when there is none
  atspi_control.py rows NAME      prints the rows of the list on screen with that name, one a
                                  line: nothing when there is no such list"""
import sys

from atspi_helpers import program_objects, showing, text_of


command, argument = sys.argv[1], sys.argv[2]
for obj in program_objects():
    if not showing(obj):
        continue
    if command == "press" and obj.name == argument:
        obj.queryAction().doAction(0)
        sys.exit(0)
    if command == "says" and (argument in (obj.name or "") or argument in text_of(obj)):
        sys.exit(0)
    if command == "text" and obj.name == argument:
        print(text_of(obj), end="")
        sys.exit(0)
    if command == "rows" and obj.name == argument:
        for i in range(obj.childCount):
            print(obj.getChildAtIndex(i).name)
        sys.exit(0)
sys.exit(0 if command in ("text", "rows") else 1)
