#pragma once

#include "TempDir.h"

#include <optional>
#include <string>

namespace lorvent::test {

// German, whose numbers have a decimal comma, as the C library's locale of this process while
// the object lives: compiled with localedef into a folder of its own that LOCPATH names, so
// that no locale need be installed on the system. The locale and LOCPATH before it come back
// when it goes.
class DecimalCommaLocale {
public:
    DecimalCommaLocale();
    ~DecimalCommaLocale();
    DecimalCommaLocale(const DecimalCommaLocale&) = delete;
    DecimalCommaLocale& operator=(const DecimalCommaLocale&) = delete;

    // Why the locale could not be made and set; empty when it is in force.
    const std::string& Failure() const { return m_failure; }

private:
    void RestoreLocalePath() const;

    TempDir m_folder;
    std::string m_failure;
    std::string m_previousLocale;
    std::optional<std::string> m_previousLocalePath;
};

} // namespace lorvent::test
