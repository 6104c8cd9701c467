/*
 * Splits a file name at its last dot.
 */
#include "FileNames.h"

namespace lorvent {

std::string_view FileExtension(std::string_view fileName) {
    const size_t dot = fileName.rfind('.');
    return dot == std::string_view::npos ? std::string_view() : fileName.substr(dot);
}

std::string FileBaseName(std::string_view fileName) {
    // Without a dot rfind gives npos, and substr then takes the whole name.
    return std::string(fileName.substr(0, fileName.rfind('.')));
}

} // namespace lorvent
