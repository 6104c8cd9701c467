#pragma once

#include <string_view>

namespace lorvent {

// Whether `text` is a web page: after a UTF-8 byte-order mark and white space it opens with
// "<!DOCTYPE html" or "<html" in any case. Services answer with one where their own answer
// should be when a proxy in front of them refuses or challenges the request, or a domain is
// parked.
bool IsWebPage(std::string_view text);

} // namespace lorvent
