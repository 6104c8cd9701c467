#pragma once

#include "containers/ContainerFacts.h"

#include <chrono>
#include <filesystem>
#include <functional>
#include <optional>

namespace lorvent {

// What time it is for a run: every moment the run keeps or compares comes from here, so
// that a test can move it.
using Clock = std::function<std::chrono::system_clock::time_point()>;

// Where a run keeps what it remembers, its clock, and how it reads the movies' containers
// whose facts it keeps.
struct HistorySetup {
    // The history's file; none keeps no history: every movie is read and every source asked.
    std::optional<std::filesystem::path> database = std::nullopt;
    Clock now = [] { return std::chrono::system_clock::now(); };
    containers::ContainerFactsReader containers = {};
};

// The history both faces share, at its usual place (history::DefaultHistoryPath), on the
// system's clock.
HistorySetup UsualHistory();

} // namespace lorvent
