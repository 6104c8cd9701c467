/*
 * Builds the database path from the environment alone, checking and creating nothing on disk; HOME
 * is read only when XDG_STATE_HOME gives no absolute path.
 */
#include "HistoryPath.h"

#include <cstdlib>

namespace lorvent::history {
namespace {

std::optional<std::filesystem::path> AbsoluteVariable(const char* name) {
    const char* value = std::getenv(name);
    // An empty value fails this test too, as its first character is the terminating null.
    if (!value || *value != '/')
        return std::nullopt;
    return std::filesystem::path(value);
}

} // namespace

std::optional<std::filesystem::path> DefaultHistoryPath() {
    std::optional<std::filesystem::path> state = AbsoluteVariable("XDG_STATE_HOME");
    if (!state) {
        const std::optional<std::filesystem::path> home = AbsoluteVariable("HOME");
        if (!home)
            return std::nullopt;
        state = *home / ".local" / "state";
    }
    return *state / "lorvent" / "history.sqlite";
}

} // namespace lorvent::history
