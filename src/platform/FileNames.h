#pragma once

#include <string>
#include <string_view>

namespace lorvent {

// A file name's extension runs from its last dot to its end ("movie.2016.mkv" has
// ".mkv"); a name without a dot has none. Dots in folder names never count.

// The extension of `fileName`, dot included, as a part of it; empty when the name has no dot.
std::string_view FileExtension(std::string_view fileName);
// `fileName` without its extension.
std::string FileBaseName(std::string_view fileName);

} // namespace lorvent
