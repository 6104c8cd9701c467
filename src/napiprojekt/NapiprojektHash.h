#pragma once

#include <cstdint>
#include <filesystem>
#include <string>

namespace lorvent::napiprojekt {

// The bytes of a movie's head that Napiprojekt's hash covers: its first 10 MiB.
inline constexpr std::uint64_t HashedBytes = 10ull * 1024 * 1024;

// Napiprojekt's hash of the movie at `path`: the MD5 of its first HashedBytes (of the whole
// file when it is shorter), in 32 lower-case hex digits. Raises std::runtime_error when the
// file cannot be read or the system's cryptography has no MD5.
std::string NapiprojektHash(const std::filesystem::path& path);

} // namespace lorvent::napiprojekt
