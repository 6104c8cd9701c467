#!/bin/sh
# Runs a test program on a private D-Bus session with a GNOME keyring of its own, created
# and unlocked in a temporary folder, so that the system keyring test has a real Secret
# Service to talk to and no keyring of the machine is touched.
data="$(mktemp -d)"
trap 'rm -rf "$data"' EXIT
XDG_DATA_HOME="$data" dbus-run-session -- sh -c '
    printf "lorvent" | gnome-keyring-daemon --unlock --components=secrets >/dev/null || exit 1
    LORVENT_SECRET_SERVICE=1 "$@"' sh "$@"
