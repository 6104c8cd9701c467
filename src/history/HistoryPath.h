#pragma once

#include <filesystem>
#include <optional>

namespace lorvent::history {

// Where the history lives: $XDG_STATE_HOME/lorvent/history.sqlite, or
// ~/.local/state/lorvent/history.sqlite when the variable is unset or not an absolute path.
// Empty when neither it nor HOME gives a place.
std::optional<std::filesystem::path> DefaultHistoryPath();

} // namespace lorvent::history
