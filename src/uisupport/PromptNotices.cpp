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
    case NoticeTone::Error:
        return MessageIcon::Error;
    case NoticeTone::Plain:
        break;
    }
    return MessageIcon::None;
}

} // namespace

void PromptNotices::Tell(const std::string& text, NoticeTone tone) {
    if (tone == NoticeTone::Error)
        m_prompts.StandardError(QString::fromStdString(text));
    else
        m_prompts.PlainMessage(QString::fromStdString(text), IconOf(tone));
}

} // namespace lorvent
