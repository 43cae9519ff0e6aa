#!/usr/bin/env bash
# A save cut short at any moment loses nothing and leaves nothing behind for good. The save is
# killed (SIGKILL injected by strace) on entering each system call it makes, one run per call;
# after each kill the file holds its old bytes or its new ones, whole, and anything else in
# the folder is a leftover of ours. The next start's sorting out removes it, or, when it holds
# a save newer than its file, keeps it for good under a visible name and says so; either way
# no hidden file is left. Done with nameless temporary files, with the named ones used where
# the file system cannot make those, and where a restricted /proc cannot link nameless files
# in; and for the saves of a recovery file beside a data file that is kept, its first one
# (which never replaces a file) and a later one.
# A save whose change of owner or mode is refused still goes through.
# Usage: interrupted_save_test.sh <path of save_once>
set -uo pipefail
helper="$1"
if ! strace -o /dev/null true 2>/dev/null; then
  echo "strace cannot trace here: skipped"; exit 77
fi
work="$(mktemp -d /tmp/tavirel-save.XXXXXX)"
trap 'rm -rf "$work" "$work.trace" "$work.calls"' EXIT
target="$work/Notes.not"
old=$'N1!ancienne note\r\n'
new=$'N1!nouvelle note\r\nN2!autre\r\n'
# What the sorting out keeps a save as.
kept_name='^Notes-interrompu-[0-9]{4}-[0-9]{2}-[0-9]{2}(-[0-9]+)?\.not$'
failures=0
fail() { echo "FAIL: $*"; failures=$((failures + 1)); }

# The old file, an hour old, alone in its folder.
prepare() {
  find "$work" -mindepth 1 -delete
  printf '%s' "$old" > "$target"
  touch -d '1 hour ago' "$target"
}

holds() { cmp -s <(printf '%s' "$2") "$1"; }

# The save under test, set by each part below: what the helper is told ($run), the file it
# saves ($saved), what that file holds before the save (empty: it does not exist yet) and
# the names of the temporary files its saves use ($leftover).
use_data_file() {
  run=(save "$target" "$new")
  saved="$target"; before="$old"
  leftover='^\.Notes\.not\.tavirel-[A-Za-z0-9]{6}(\.part)?$'
}
# The run keeps Notes.not (as a file it could not read) and saves beside it. The first save
# of a run makes the recovery file; a later one replaces it.
recovery="$work/Notes-secours-2026-12-16.not"
use_recovery_file() {
  if [ "$1" = first ]; then
    run=(recover "$target" "$new"); before=""
  else
    run=(recover "$target" "$old" "$new"); before="$old"
  fi
  saved="$recovery"
  leftover='^\.Notes-secours-2026-12-16\.not\.tavirel-[A-Za-z0-9]{6}(\.part)?$'
}

# Lists in $calls the calls of a save, as "name ordinal" (the how-many-th call of that name
# since the program started, as strace's injection counts them), between the program's two
# marks; extra strace options in the arguments.
calls="$work.calls"
save_calls() {
  prepare
  strace -qq -o "$work.trace" "$@" "$helper" "${run[@]}" ||
    fail "the save without a kill failed (${run[0]} $*)"
  awk '/^[a-z0-9_]+\(/ {
         name = substr($0, 1, index($0, "(") - 1); count[name]++
         if ($0 ~ /tavirel-save-begins/) inside = 1
         if (inside) print name, count[name]
         if ($0 ~ /tavirel-save-ends/) inside = 0
       }' "$work.trace" > "$calls"
}

# Kills the save at each of its calls but those named in skip; extra are strace options
# that every run gets.
kill_at_each_call() {
  local mode="$1" skip="$2"; shift 2
  local kept_any=0 new_any=0 runs=0
  save_calls "$@"
  while read -r name ordinal; do
    [ "$name" = "$skip" ] && continue
    prepare
    # In a subshell of its own, which tells of the kill where nobody reads it.
    (strace -qq -o /dev/null "$@" -e inject="$name:signal=KILL:when=$ordinal" \
      "$helper" "${run[@]}"; exit $?) 2>/dev/null
    status=$?
    runs=$((runs + 1))
    where="$mode, killed at $name #$ordinal"
    [ "$status" = 137 ] || { fail "$where: the save was not killed (status $status)"; continue; }

    # The saved file holds its old bytes or its new ones, whole, or is not there yet.
    if [ -e "$saved" ] || [ -n "$before" ]; then
      if holds "$saved" "$new"; then new_any=1
      elif ! holds "$saved" "$before"; then fail "$where: the file holds neither the old nor the new bytes"; fi
    fi
    [ "$saved" = "$target" ] || holds "$target" "$old" || fail "$where: the kept data file changed"
    for entry in $(ls -A "$work"); do
      [ "$entry" = Notes.not ] || [ "$entry" = "$(basename "$saved")" ] ||
        [[ "$entry" =~ $leftover ]] || fail "$where: stray file $entry"
    done

    # What the next start does.
    mapfile -t kept < <("$helper" clean "$target")
    expected="Notes.not"
    [ "$saved" = "$target" ] || [ ! -e "$saved" ] || expected+=$'\n'"$(basename "$saved")"
    for path in "${kept[@]}"; do
      kept_any=1
      expected+=$'\n'"$(basename "$path")"
      [[ "$(basename "$path")" =~ $kept_name ]] || fail "$where: a save kept as $path"
      holds "$path" "$new" || fail "$where: a kept save does not hold the new bytes"
      if [ -n "$before" ]; then
        holds "$saved" "$before" || fail "$where: a save kept beside a file already saved"
      else
        [ ! -e "$saved" ] || fail "$where: a save kept beside a file already saved"
      fi
    done
    [ "$(ls -A "$work" | sort)" = "$(printf '%s\n' "$expected" | sort)" ] ||
      fail "$where: after the sorting out the folder holds $(ls -A "$work" | tr '\n' ' ')"
    [ -z "$("$helper" clean "$target")" ] || fail "$where: the next start kept a save again"
  done < "$calls"

  echo "$mode: $runs kills"
  [ "$runs" -ge 8 ] || fail "$mode: too few calls found in the save ($runs)"
  # The kill between naming the new file and renaming it leaves a save to keep; the kill
  # after the rename finds the new file in place.
  [ "$kept_any" = 1 ] || fail "$mode: no kill fell between naming and renaming the new file"
  [ "$new_any" = 1 ] || fail "$mode: no kill fell after the file was replaced"
}

use_data_file
kill_at_each_call "nameless temporary file" ""

# The nameless file refused as a file system without them refuses it: the same calls are
# made again from the named file on. The kills at openat are left out, as strace cannot
# both refuse one openat and kill at another; the kills at the calls around them see the
# same files.
save_calls
nameless=$(awk '$1 == "openat" { print $2; exit }' "$calls")
refuse_nameless=(-e "inject=openat:error=EOPNOTSUPP:when=$nameless")
save_calls "${refuse_nameless[@]}"
grep -q 'O_TMPFILE.*INJECTED' "$work.trace" || fail "the nameless file was not refused"
grep -q '\.part", O_WRONLY|O_CREAT|O_EXCL' "$work.trace" || fail "no named file was made instead"
kill_at_each_call "named temporary file" openat "${refuse_nameless[@]}"

# A /proc that lets the nameless file be made but not linked in (as some sandboxes show it):
# the save is made again under a named file. The kills at linkat are left out, as above.
refuse_link=(-e "inject=linkat:error=EACCES")
save_calls "${refuse_link[@]}"
grep -q 'linkat(.*INJECTED' "$work.trace" || fail "the nameless file's link was not refused"
grep -q '\.part", O_WRONLY|O_CREAT|O_EXCL' "$work.trace" ||
  fail "no named file was made when the link was refused"
holds "$target" "$new" || fail "the save with the link refused did not save the file"
[ "$(ls -A "$work")" = Notes.not ] || fail "the save with the link refused left $(ls -A "$work")"
kill_at_each_call "nameless file that cannot be linked in" linkat "${refuse_link[@]}"

use_recovery_file first
kill_at_each_call "first save of a recovery file" ""
# Where the file system cannot rename without replacing, the recovery file gets a second link
# and the temporary name is removed after it. The kills at renameat2 are left out, as above.
refuse_renaming_aside=(-e "inject=renameat2:error=EINVAL")
save_calls "${refuse_renaming_aside[@]}"
grep -q 'renameat2(.*INJECTED' "$work.trace" || fail "the rename that does not replace was not refused"
kill_at_each_call "first save of a recovery file, by a second link" renameat2 "${refuse_renaming_aside[@]}"
use_recovery_file later
kill_at_each_call "later save of a recovery file" ""

# A refused change of owner or mode does not cost the save; the mode is kept all the same
# where the file can be made with it.
use_data_file
for refused in fchmod fchown; do
  for mode in nameless named; do
    options=(-e "inject=$refused:error=EPERM")
    [ "$mode" = named ] && options+=("${refuse_nameless[@]}")
    prepare
    chmod 0640 "$target"
    strace -qq -o /dev/null "${options[@]}" "$helper" save "$target" "$new" ||
      fail "$refused refused ($mode): the save failed"
    holds "$target" "$new" || fail "$refused refused ($mode): the file was not saved"
    [ "$(ls -A "$work")" = Notes.not ] || fail "$refused refused ($mode): files left behind"
    [ "$(stat -c %a "$target")" = 640 ] || fail "$refused refused ($mode): mode $(stat -c %a "$target")"
  done
done

if [ "$failures" -gt 0 ]; then
  echo "$failures failure(s)"; exit 1
fi
echo "every interrupted save left the old or the new file whole"
