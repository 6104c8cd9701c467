#pragma once

#include <stdexcept>
#include <string>
#include <string_view>

namespace lorvent::rest {

// A language code the OpenSubtitles REST service has no language for.
class LanguageCodeError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// The REST service's code for a three-letter language code of the language dialog (ISO
// 639-2 in either its bibliographic or terminological form, or one of the service's own
// three-letter codes such as pob; any case): the ISO 639-1 code, or the service's own form
// where it has one (pt-br, pt-pt, zh-cn, zh-tw, ...). Raises LanguageCodeError for a code
// without one.
std::string RestLanguageCode(std::string_view code);

} // namespace lorvent::rest
