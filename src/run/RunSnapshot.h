#pragma once

#include "RunInput.h"

#include <atomic>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace lorvent {

// A run's input as a face had it when the run started: its movies, languages and choices are
// values the face's later edits leave alone. The face may still withdraw movies and ask the run
// to stop, from its own thread, while the run reads both on its.
class RunSnapshot final : public RunInput {
public:
    struct Values {
        std::vector<std::string> movies; // the exact bytes of their paths
        std::vector<LanguageCode> languages;
        bool allSubtitles = false;
        ServiceChoices choices;
        bool keepsWaits = false;
    };
    // `stopRequested` is asked on the run's thread.
    RunSnapshot(Values values, std::function<bool()> stopRequested);

    // The movie at `index` is not asked for when its turn comes.
    void Withdraw(int index);

    int MovieCount() const override { return static_cast<int>(m_values.movies.size()); }
    std::filesystem::path MoviePath(int index) const override;
    bool IsWithdrawn(int index) const override;
    std::vector<LanguageCode> Languages() const override { return m_values.languages; }
    bool AllSubtitles() const override { return m_values.allSubtitles; }
    ServiceChoices Choices() const override { return m_values.choices; }
    bool KeepsWaits() const override { return m_values.keepsWaits; }
    bool IsStopRequested() const override { return m_stopRequested(); }

private:
    const Values m_values;
    std::function<bool()> m_stopRequested;
    std::unique_ptr<std::atomic<bool>[]> m_withdrawn;
};

} // namespace lorvent
