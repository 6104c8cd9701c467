#pragma once

#include "settings/LanguageCode.h"
#include "settings/ServiceChoices.h"

#include <QString>
#include <filesystem>

namespace lorvent {

class Prompts;

// The two images of the "Found" column, by their index.
enum class FoundImage { Found = 0, NotFound = 1 };

// What a download run reads and changes in the main window. The run holds no copy of any
// of it: the list, the language codes and the check box are read afresh at every use,
// because the user may change them whenever the run lets window messages through.
class RunWindow {
public:
    virtual ~RunWindow() = default;

    virtual int MovieCount() const = 0;
    // The exact bytes of the movie's path.
    virtual std::filesystem::path MoviePath(int index) const = 0;
    // Replaces the movie's Found cell as a whole with `text` and `image`.
    virtual void SetFound(int index, const QString& text, FoundImage image) = 0;
    // Shows `details` (one line per service and language asked) as the tooltip of the
    // movie's Found cell; the cell's text and image stay as they are.
    virtual void SetFoundDetails(int index, const QString& details) = 0;
    // Selects and focuses the movie's entry and scrolls it into view.
    virtual void SelectMovie(int index) = 0;

    virtual void SetProgressMaximum(int maximum) = 0;
    virtual void SetProgressPosition(int position) = 0;
    virtual void SetStopEnabled(bool enabled) = 0;
    virtual bool IsStopRequested() const = 0;
    virtual void SetStopRequested(bool requested) = 0;

    virtual LanguageCode PrimaryLanguage() const = 0;
    virtual LanguageCode SecondaryLanguage() const = 0;
    virtual bool AllSubtitles() const = 0;
    // How the services are asked; read once at the start of a run.
    virtual ServiceChoices Services() const = 0;

    // Paints what is waiting to be painted; handles no input.
    virtual void Repaint() = 0;
    // Handles every pending window message, input included.
    virtual void ProcessMessages() = 0;

    virtual Prompts& WindowPrompts() = 0;
    // Opens the Services dialog, where the user chooses how the services are asked.
    virtual void OpenServices() = 0;
    // Shows what a service told of its downloads left in the status line.
    virtual void ShowDownloadsLeft(const QString& text) = 0;
};

} // namespace lorvent
