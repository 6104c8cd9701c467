/*
 * Judges by the opening characters alone, narrowing a view past the mark and white space without
 * copying; empty or blank text is no page.
 */
#include "WebPages.h"

#include "AsciiText.h"
#include "ByteOrderMarks.h"

namespace lorvent {

bool IsWebPage(std::string_view text) {
    text = WithoutUtf8ByteOrderMark(text);
    const std::size_t start = text.find_first_not_of(" \t\r\n\f\v");
    if (start == std::string_view::npos)
        return false;
    text.remove_prefix(start);
    return StartsWithIgnoringAsciiCase(text, "<!doctype html") ||
           StartsWithIgnoringAsciiCase(text, "<html");
}

} // namespace lorvent
