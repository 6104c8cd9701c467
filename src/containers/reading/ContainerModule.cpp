// The container module: FFmpeg, linked the ordinary way, behind ContainerReader.
#include "ContainerReading.h"

namespace lorvent::containers {
namespace {

class LibavContainerReader : public ContainerReader {
public:
    ContainerRead Read(const std::filesystem::path& movie) override {
        // No exception leaves the module: a read that failed on its way told nothing.
        try {
            return ReadContainer(movie);
        } catch (const std::exception&) {
            return {};
        }
    }
};

} // namespace
} // namespace lorvent::containers

// What ContainerFactsReader looks up when the module is loaded (ContainerReader.h names it).
extern "C" __attribute__((visibility("default"))) lorvent::containers::ContainerReader*
LorventMakeContainerReader() {
    return new lorvent::containers::LibavContainerReader;
}
