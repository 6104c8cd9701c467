#pragma once

#include "platform/Phrase.h"

#include <QString>

namespace lorvent {

// `phrase` in the language of the translators installed now; English where they have none.
QString Translated(const Phrase& phrase);

} // namespace lorvent
