#pragma once

#include <cstddef>
#include <string_view>

namespace lorvent {

// The length of the well-formed UTF-8 character at the start of `bytes`: no stray or missing
// continuation byte, overlong form, surrogate or code point past U+10FFFF. 0 when `bytes`
// is empty or starts with no such character.
std::size_t Utf8CharacterLength(std::string_view bytes);

// Whether `bytes` is well-formed UTF-8 throughout. Mostly ASCII text, such as paths, is
// checked eight bytes at a time.
bool IsWellFormedUtf8(std::string_view bytes);

} // namespace lorvent
