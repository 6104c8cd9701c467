#pragma once

#include <stdexcept>
#include <string>
#include <string_view>

class QLocale;

// The codes the subtitle services name languages with, where they are not ISO 639's: the
// three-letter codes of OpenSubtitles' own (SCC, POB, ZHT, ...) that the language dialog
// takes beside the ISO 639-2 ones, and the codes of the services searched over JSON.
namespace lorvent::languages {

// A language code a service has no language for. The message names the service and the
// code: OpenSubtitles has no language for the code "xxx".
class LanguageCodeError : public std::runtime_error {
public:
    LanguageCodeError(std::string_view service, std::string_view code);
};

// The code OpenSubtitles over REST names the language of `code` with, a three-letter code of
// the language dialog (ISO 639-2 in either form, or one of the services' own such as pob;
// any case): the ISO 639-1 code, or the service's own form where it has one (pt-br, pt-pt,
// zh-cn, zh-tw, ...). SubDL knows the same languages. Raises LanguageCodeError naming
// `service` for a code without one.
std::string WebServiceCode(std::string_view code, std::string_view service);

// The three-letter code of the language dialog, in upper case, for a code typed in any letter
// case as one of: the dialog's own codes (ISO 639-2 bibliographic, or one of the services'
// own such as POB, SCC, ZHT), ISO 639-1 ("de"), ISO 639-2 terminological ("deu", which is
// GER), or a regional code a service names a language with ("pt-BR", which is POB). Empty
// when `typed` names no language the services know.
std::string LanguageDialogCode(std::string_view typed);

// The three-letter code the services know for the language of `locale`, in upper case:
// OpenSubtitles' own code where it has one (SCC for Serbian, POB for Brazilian Portuguese,
// ZHT for Chinese in traditional script), else the ISO 639-2 bibliographic code (GER, not
// DEU); empty for a language that has neither.
std::string ServiceCodeOf(const QLocale& locale);

} // namespace lorvent::languages
