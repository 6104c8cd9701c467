# SPDX-License-Identifier: GPL-3.0-or-later
# Who Lorvent is to the desktop. The project's web address is written here and nowhere
# else; the program, the desktop entry, the icon and the AppStream metainfo all take it, and
# the application id made from it, from these variables.
set(LORVENT_WEB_ADDRESS "https://lorvent.example.org")
# The date of the release that PROJECT_VERSION names, for the AppStream metainfo.
set(LORVENT_RELEASE_DATE "2026-12-16")

# The reverse-DNS application id: the web address's host, its labels in reverse order
# (https://lorvent.example.org gives org.example.lorvent).
string(REGEX REPLACE "^[a-z]+://([^/:]+).*$" "\\1" lorvent_host "${LORVENT_WEB_ADDRESS}")
string(TOLOWER "${lorvent_host}" lorvent_host)
string(REPLACE "." ";" lorvent_labels "${lorvent_host}")
list(REVERSE lorvent_labels)
list(JOIN lorvent_labels "." LORVENT_APP_ID)
# Who answers for the package, in its control file, copyright file and changelog.
set(LORVENT_CONTACT "Lorvent developers <developers@${lorvent_host}>")

# The sizes of the icon's PNGs in data/icons (each lorvent-SIZE.png), beside its SVG.
set(LORVENT_ICON_SIZES 16 22 24 32 48 64 128 256)
