#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026-2027 BakSweep developers <baksweep@users.noreply.github.com>
# SPDX-License-Identifier: GPL-3.0-or-later

# Checks the file managers' context-menu entries an installed tree holds, as
# their formats ask: KIO's service menu (Dolphin), FileManager-Actions
# (PCManFM-Qt, PCManFM), Nemo's actions, Thunar's Send To entry and the
# Python extension of Nautilus and Caja. Each offers "BakSweepで掃除" on a
# selection of folders alone and starts the installed program with every
# folder's path, each one argument.
#   check-file-manager-menus.sh <root of the installed tree>
set -uo pipefail
root=$1
label="BakSweepで掃除"
failures=0
fail() {
  echo "FAIL: $*" >&2
  failures=$((failures + 1))
}

# The value of key in [group], as the formats read it (no locale suffix).
value() { # value <file> <group> <key>
  awk -v group="$2" -v key="$3" '
    /^\[.*\]$/ { in_group = ($0 == "[" group "]"); next }
    in_group && index($0, key "=") == 1 { print substr($0, length(key) + 2); exit }
  ' "$1"
}
# Whether a list value ("a;b;") holds an item.
holds() { tr ';' '\n' <<<"$1" | grep -qxF "$2"; }
# The command must be the packed program and hand it every chosen path
# (the format's code for them given).
check_exec() { # check_exec <where> <Exec value> <code of the path>
  local program=${2%% *}
  [ -x "$root/usr/bin/$program" ] || fail "$1 starts '$program', which is not packed"
  [ "$2" = "$program $3" ] || fail "$1 runs '$2', not the program with every chosen path ($3)"
}

service_menu=$root/usr/share/kio/servicemenus/baksweep.desktop
if [ ! -f "$service_menu" ]; then
  fail "no service menu $service_menu"
else
  entry="Desktop Entry"
  [ "$(value "$service_menu" "$entry" Type)" = Service ] || fail "the service menu's Type is not Service"
  holds "$(value "$service_menu" "$entry" MimeType)" inode/directory ||
    fail "the service menu is not offered on folders (MimeType)"
  holds "$(value "$service_menu" "$entry" X-KDE-ServiceTypes)" KonqPopupMenu/Plugin ||
    fail "the service menu is no KonqPopupMenu/Plugin, which Dolphin looks for"
  [ -z "$(value "$service_menu" "$entry" X-KDE-MaxNumberOfUrls)" ] ||
    fail "the service menu is offered on a few folders only, although the program takes any number"
  actions=$(value "$service_menu" "$entry" Actions)
  [ -n "$actions" ] || fail "the service menu names no Actions"
  for action in ${actions//;/ }; do
    group="Desktop Action $action"
    [ "$(value "$service_menu" "$group" Name)" = "$label" ] ||
      fail "the service menu's action '$action' does not read '$label'"
    check_exec "the service menu's action '$action'" "$(value "$service_menu" "$group" Exec)" %F
  done
  # desktop-file-validate knows the type Service, not the keys KIO gives it
  # (MimeType and Actions, which it takes for an application's alone):
  # anything else it says is a fault.
  complaints=$(desktop-file-validate "$service_menu" 2>&1 |
    grep -v 'but the type is "Service" while this key is only valid for type "Application"')
  [ -z "$complaints" ] || fail "desktop-file-validate refuses the service menu: $complaints"
fi

action_file=$root/usr/share/file-manager/actions/baksweep.desktop
if [ ! -f "$action_file" ]; then
  fail "no file-manager action $action_file"
else
  entry="Desktop Entry"
  type=$(value "$action_file" "$entry" Type)
  [ -z "$type" ] || [ "$type" = Action ] || fail "the file-manager action's Type is '$type', not Action"
  [ "$(value "$action_file" "$entry" Name)" = "$label" ] || fail "the file-manager action does not read '$label'"
  profiles=$(value "$action_file" "$entry" Profiles)
  [ -n "$profiles" ] || fail "the file-manager action names no Profiles"
  for profile in ${profiles//;/ }; do
    group="X-Action-Profile $profile"
    grep -qxF "[$group]" "$action_file" || fail "the file-manager action has no [$group]"
    holds "$(value "$action_file" "$group" MimeTypes)" inode/directory ||
      fail "the file-manager action's profile '$profile' is not offered on folders (MimeTypes)"
    [ "$(value "$action_file" "$group" SelectionCount)" = ">0" ] ||
      fail "the file-manager action's profile '$profile' is not offered on any number of folders"
    check_exec "the file-manager action's profile '$profile'" "$(value "$action_file" "$group" Exec)" %F
  done
fi

# Nemo's %F is the paths of the selection, each one argument; the selection
# is any number of folders (not none, of the "extension" dir).
nemo_action=$root/usr/share/nemo/actions/baksweep.nemo_action
if [ ! -f "$nemo_action" ]; then
  fail "no Nemo action $nemo_action"
else
  group="Nemo Action"
  [ "$(value "$nemo_action" "$group" Name)" = "$label" ] || fail "the Nemo action does not read '$label'"
  [ "$(value "$nemo_action" "$group" Selection)" = notnone ] ||
    fail "the Nemo action is not offered on any number of items"
  [ "$(value "$nemo_action" "$group" Extensions)" = "dir;" ] || fail "the Nemo action is not offered on folders alone"
  check_exec "the Nemo action" "$(value "$nemo_action" "$group" Exec)" %F
fi

# Thunar's Send To entry: an application entry offered on folders alone,
# which Thunar hands every chosen path (%F); it stays out of the
# applications menu.
send_to=$root/usr/share/Thunar/sendto/baksweep.desktop
if [ ! -f "$send_to" ]; then
  fail "no Thunar Send To entry $send_to"
else
  entry="Desktop Entry"
  [ "$(value "$send_to" "$entry" Type)" = Application ] || fail "the Send To entry's Type is not Application"
  [ "$(value "$send_to" "$entry" Name)" = "$label" ] || fail "the Send To entry does not read '$label'"
  [ "$(value "$send_to" "$entry" MimeType)" = "inode/directory;" ] ||
    fail "the Send To entry is not offered on folders alone (MimeType)"
  [ "$(value "$send_to" "$entry" NoDisplay)" = true ] || fail "the Send To entry would show in the applications menu"
  check_exec "the Send To entry" "$(value "$send_to" "$entry" Exec)" %F
  desktop-file-validate "$send_to" || fail "desktop-file-validate refuses the Send To entry"
fi

# The Python extension, where python3-nautilus and python3-caja look; what
# it offers is checked by its own test (tests/package/check-python-extension.py).
for host in nautilus caja; do
  extension=$root/usr/share/$host-python/extensions/baksweep.py
  if [ ! -f "$extension" ]; then
    fail "no extension $extension"
  elif ! python3 -c 'import ast, sys; ast.parse(open(sys.argv[1], encoding="utf-8").read())' "$extension"; then
    fail "$extension is not Python"
  fi
done

((failures == 0))
