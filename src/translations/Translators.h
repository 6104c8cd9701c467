#pragma once

class QCoreApplication;

namespace lorvent {

// Installs on `application` the program's catalogue and Qt's own (for the standard buttons and
// dialogs) in the language the system's locale asks for: the first of LANGUAGE's list (or of
// LC_ALL, LC_MESSAGES, LANG) that has a catalogue. English, the language of the texts in the
// program, loads nothing, and so does a C or POSIX locale, whatever LANGUAGE says, as gettext
// does. Returns how many catalogues were installed. Call it once, after the application is made.
int InstallTranslators(QCoreApplication& application);

} // namespace lorvent
