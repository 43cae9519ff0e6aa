#!/bin/sh
# The notification server's menu of choices (dunst's "dmenu" command) in the tests: it gets one
# line a choice, "#<label> (<app>) [<id>,<key>]", and answers with the first line whose key is
# the one the test wrote into $TAVIREL_NOTIFICATION_CHOICE, as a user picking it would.
key="$(cat "$TAVIREL_NOTIFICATION_CHOICE" 2>/dev/null)"
grep -F ",$key]" | head -n 1
