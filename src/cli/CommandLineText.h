#pragma once

#include <QString>
#include <initializer_list>
#include <string>
#include <string_view>

namespace lorvent::cli {

// `text`, a message in the user's language, as UTF-8 with each %1 to %9 in it replaced by the
// value of that number as it is, byte for byte: a path or a typed word that is no UTF-8 reaches
// the terminal unchanged, and a value's own "%2" is never taken for a placeholder.
std::string Filled(const QString& text, std::initializer_list<std::string_view> values = {});

} // namespace lorvent::cli
