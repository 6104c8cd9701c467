#include "ContainerFacts.h"

#include "platform/LoadedModule.h"

namespace lorvent::containers {
namespace {

using ContainerModuleSlot = LoadedModule<ContainerReader>;

Phrase WhyUnreadable(const ModuleError& error) {
    // The module is in place but the loader refuses it: a library it links is missing, and of
    // those only FFmpeg's may be left out of an installation (the package recommends them).
    if (error.Refused())
        //: %1 is the system loader's reason, as it gives it
        return LORVENT_PHRASE("ContainerFacts",
                              "Reads no container facts: FFmpeg's libraries are missing (%1).")
            .With(error.Reason());
    //: %1 names the module that cannot be loaded and why, in the loader's words
    return LORVENT_PHRASE("ContainerFacts", "Reads no container facts: %1.").With(error.Told());
}

} // namespace

ContainerFactsReader::ContainerFactsReader() {
    // The module as the program's own search finds it, for every reader made without a loader
    // of its own.
    static const std::shared_ptr<ContainerModuleSlot> program =
        std::make_shared<ContainerModuleSlot>(ModuleLoader(), ContainerModuleFile,
                                              ContainerModuleMaker);
    m_module = program;
}

ContainerFactsReader::ContainerFactsReader(ModuleLoader modules)
    : m_module(std::make_shared<ContainerModuleSlot>(std::move(modules), ContainerModuleFile,
                                                     ContainerModuleMaker)) {}

ContainerFacts ContainerFactsReader::Read(const std::filesystem::path& movie) const {
    ContainerReader* reader = nullptr;
    try {
        reader = &m_module->Get();
    } catch (const ModuleError& error) {
        return {std::nullopt, 0, WhyUnreadable(error)};
    }
    ContainerRead read = reader->Read(movie);
    return {std::move(read.facts), read.bytesRead, std::nullopt};
}

} // namespace lorvent::containers
