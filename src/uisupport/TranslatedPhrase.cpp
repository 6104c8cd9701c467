/*
 * Renders a phrase with Qt's translation lookup as its source of texts.
 */
#include "TranslatedPhrase.h"

#include <QCoreApplication>

namespace lorvent {

QString Translated(const Phrase& phrase) {
    return QString::fromStdString(
        phrase.Rendered([](const char* context, const char* source, int count) {
            // The count selects the plural form and fills in %n.
            return QCoreApplication::translate(context, source, nullptr, count).toStdString();
        }));
}

} // namespace lorvent
