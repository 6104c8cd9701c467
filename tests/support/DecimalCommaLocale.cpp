/*
 * Compiles a locale into a temporary folder, points LOCPATH at it and switches the process to it.
 * A failed step is recorded in m_failure, and whatever had been changed by then is put back at
 * once.
 */
#include "DecimalCommaLocale.h"

#include <clocale>
#include <cstdlib>

namespace lorvent::test {

// The name is copied because a later setlocale call may overwrite the string it returned.
DecimalCommaLocale::DecimalCommaLocale() : m_previousLocale(std::setlocale(LC_ALL, nullptr)) {
    if (const char* path = std::getenv("LOCPATH"))
        m_previousLocalePath = path;
    // The German definitions come with the locales package; -c writes the locale despite
    // the warnings some definitions give.
    const std::string command = "localedef -c -i de_DE -f UTF-8 '" +
                                (m_folder / "de_DE.UTF-8").native() + "' >/dev/null 2>&1";
    if (std::system(command.c_str()) == -1) {
        m_failure = "localedef could not be started";
        return;
    }
    ::setenv("LOCPATH", m_folder.Path().c_str(), 1);
    if (!std::setlocale(LC_ALL, "de_DE.UTF-8")) {
        m_failure = "localedef made no de_DE.UTF-8 locale (are localedef and the locales "
                    "package installed?)";
        // A failed setlocale leaves the locale as it was, so LOCPATH alone needs restoring.
        RestoreLocalePath();
        return;
    }
    if (std::localeconv()->decimal_point != std::string(",")) {
        m_failure = "the de_DE.UTF-8 locale has no decimal comma";
        std::setlocale(LC_ALL, m_previousLocale.c_str());
        RestoreLocalePath();
    }
}

DecimalCommaLocale::~DecimalCommaLocale() {
    // After a failure there is nothing left to undo.
    if (!m_failure.empty())
        return;
    std::setlocale(LC_ALL, m_previousLocale.c_str());
    RestoreLocalePath();
}

void DecimalCommaLocale::RestoreLocalePath() const {
    if (m_previousLocalePath)
        ::setenv("LOCPATH", m_previousLocalePath->c_str(), 1);
    else
        ::unsetenv("LOCPATH");
}

} // namespace lorvent::test
