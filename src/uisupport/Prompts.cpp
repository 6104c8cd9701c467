/*
 * Builds the program-titled boxes on the virtual Message and Question, so an implementation
 * supplies just the dialogs.
 */
#include "Prompts.h"

#include "SettingText.h"
#include "platform/ServiceSettings.h"

namespace lorvent {

QString ProgramTitle() {
    return SettingText(fixed::ProgramDisplayName);
}

void Prompts::PlainMessage(const QString& text, MessageIcon icon) {
    Message(ProgramTitle(), text, icon);
}

bool Prompts::PlainQuestion(const QString& text, MessageIcon icon) {
    return Question(ProgramTitle(), text, icon);
}

void Prompts::StandardError(const QString& message) {
    PlainMessage(WithFullStop(message), MessageIcon::Error);
}

QString WithFullStop(const QString& message) {
    // The empty test must come first, since back() needs a character. "Done!" stays, "Disk full"
    // becomes "Disk full.".
    if (message.isEmpty() || message.back() <= QChar(u'.'))
        return message;
    return message + u'.';
}

} // namespace lorvent
