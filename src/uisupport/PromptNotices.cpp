/*
 * Shows the sources' notices as message boxes, translating each phrase when it is told.
 */
#include "PromptNotices.h"

#include "Prompts.h"
#include "TranslatedPhrase.h"

namespace lorvent {
namespace {

MessageIcon IconOf(NoticeTone tone) {
    switch (tone) {
    case NoticeTone::Information:
        return MessageIcon::Information;
    case NoticeTone::Warning:
        return MessageIcon::Warning;
    case NoticeTone::Error:
        return MessageIcon::Error;
    case NoticeTone::Plain:
        break;
    }
    return MessageIcon::None;
}

} // namespace

void PromptNotices::Tell(const Phrase& text, NoticeTone tone) {
    // An error goes through StandardError, which adds a missing full stop; other tones show their
    // text unchanged.
    if (tone == NoticeTone::Error)
        m_prompts.StandardError(Translated(text));
    else
        m_prompts.PlainMessage(Translated(text), IconOf(tone));
}

} // namespace lorvent
