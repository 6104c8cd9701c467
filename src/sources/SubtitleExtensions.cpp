/*
 * Judges a file by its extension alone, put in lower case and looked up in a fixed list whose
 * entries keep their dot: Heat.SRT is found as ".srt".
 */
#include "SubtitleExtensions.h"

#include "platform/AsciiText.h"
#include "platform/FileNames.h"

#include <algorithm>
#include <array>

namespace lorvent {

bool HasSubtitleExtension(std::string_view fileName) {
    static constexpr std::array<std::string_view, 6> Extensions{".srt", ".sub", ".ass",
                                                                ".ssa", ".vtt", ".smi"};
    const std::string extension = AsciiLowerCase(FileExtension(fileName));
    return std::ranges::find(Extensions, extension) != Extensions.end();
}

} // namespace lorvent
