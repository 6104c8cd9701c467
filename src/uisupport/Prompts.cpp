#include "Prompts.h"

#include <QCoreApplication>

namespace lorvent {

void Prompts::PlainMessage(const QString& text, MessageIcon icon) {
    Message(QCoreApplication::applicationName(), text, icon);
}

void Prompts::StandardError(const QString& message) {
    PlainMessage(WithFullStop(message), MessageIcon::Error);
}

QString WithFullStop(const QString& message) {
    if (message.isEmpty() || message.back() <= QChar(u'.'))
        return message;
    return message + u'.';
}

} // namespace lorvent
