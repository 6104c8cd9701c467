#include "PromptNotices.h"

#include "Prompts.h"

namespace lorvent {
namespace {

MessageIcon IconOf(NoticeTone tone) {
    switch (tone) {
    case NoticeTone::Information:
        return MessageIcon::Information;
    case NoticeTone::Warning:
        return MessageIcon::Warning;
    case NoticeTone::Plain:
        break;
    }
    return MessageIcon::None;
}

} // namespace

void PromptNotices::Tell(const std::string& text, NoticeTone tone) {
    m_prompts.PlainMessage(QString::fromStdString(text), IconOf(tone));
}

} // namespace lorvent
