#!/bin/sh
# Runs a test program on a private D-Bus session with an unlocked GNOME keyring, so that
# the system keyring test has a real Secret Service to talk to.
exec dbus-run-session -- sh -c '
    printf "" | gnome-keyring-daemon --unlock --components=secrets >/dev/null || exit 1
    LORVENT_SECRET_SERVICE=1 exec "$@"' sh "$@"
