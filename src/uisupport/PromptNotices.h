#pragma once

#include "sources/SubtitleSource.h"

namespace lorvent {

class Prompts;

// What the sources tell the user, shown as message boxes titled with the program's name.
class PromptNotices : public SourceNotices {
public:
    explicit PromptNotices(Prompts& prompts) : m_prompts(prompts) {}
    void Tell(const Phrase& text, NoticeTone tone) override;

private:
    Prompts& m_prompts;
};

} // namespace lorvent
