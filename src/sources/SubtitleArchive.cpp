/*
 * Unpacks one member of a ZIP archive held in memory, using libzip. Both public readers share one
 * path: ReadFirstArchiveMember opens the archive, offers the stored names to a predicate in index
 * order and unpacks the first one taken, while ReadArchiveMember supplies a name comparison and
 * turns an empty result into an error. The handles are closed on every way out, exceptions
 * included. The archive is read straight from the caller's bytes, which must stay in place until
 * the call returns.
 */
#include "SubtitleArchive.h"

#include "platform/AsciiText.h"
#include "platform/FailureCause.h"

#include <memory>
#include <zip.h>

namespace lorvent {
namespace {

struct ArchiveCloser {
    // zip_discard drops the handle without writing anything back, where zip_close would try to
    // commit changes.
    void operator()(zip_t* archive) const { zip_discard(archive); }
};
struct MemberCloser {
    void operator()(zip_file_t* member) const { zip_fclose(member); }
};

// A member name from the archive, cut and escaped: it may hold anything.
std::string Quoted(std::string_view text) {
    return "\"" + ShowableExcerpt(text, 200) + "\"";
}

std::unique_ptr<zip_t, ArchiveCloser> OpenArchive(std::string_view archive) {
    zip_error_t error;
    zip_error_init(&error);
    // The 0 leaves the buffer with the caller: libzip does not free it.
    zip_source_t* source = zip_source_buffer_create(archive.data(), archive.size(), 0, &error);
    zip_t* opened = source ? zip_open_from_source(source, ZIP_RDONLY, &error) : nullptr;
    if (!opened) {
        // The archive takes over the source only when opening succeeds; after a failure it is
        // still ours to free.
        if (source)
            zip_source_free(source);
        // The text is copied before zip_error_fini, which may free the string that
        // zip_error_strerror returned.
        const std::string reason = zip_error_strerror(&error);
        zip_error_fini(&error);
        throw SubtitleArchiveError("The subtitle download is not a readable ZIP archive: " +
                                   reason);
    }
    zip_error_fini(&error);
    return std::unique_ptr<zip_t, ArchiveCloser>(opened);
}

std::string ReadMember(zip_t* archive, zip_uint64_t index, std::string_view name,
                       std::uint64_t maxBytes) {
    // The member must be closed before its archive is discarded; it is, since the caller's archive
    // handle outlives this function.
    const std::unique_ptr<zip_file_t, MemberCloser> member(zip_fopen_index(archive, index, 0));
    if (!member)
        throw SubtitleArchiveError("The archive member " + Quoted(name) +
                                   " cannot be unpacked: " + zip_strerror(archive));
    std::string bytes;
    char chunk[65536];
    for (;;) {
        const zip_int64_t got = zip_fread(member.get(), chunk, sizeof chunk);
        if (got < 0)
            throw SubtitleArchiveError("The archive member " + Quoted(name) +
                                       " cannot be unpacked: " + zip_file_strerror(member.get()));
        if (got == 0)
            return bytes;
        // Tested before the append, so `bytes` never grows past the limit. With a limit of 100000,
        // a first chunk of 65536 and a second of 34464 pass, and one more byte raises the error.
        if (bytes.size() + static_cast<std::uint64_t>(got) > maxBytes)
            throw SubtitleArchiveError("The archive member " + Quoted(name) +
                                       " is larger than the limit of " + std::to_string(maxBytes) +
                                       " bytes");
        bytes.append(chunk, static_cast<std::size_t>(got));
    }
}

} // namespace

std::optional<ArchiveMember>
ReadFirstArchiveMember(std::string_view archive,
                       const std::function<bool(std::string_view storedName)>& wanted,
                       std::uint64_t maxBytes) {
    const auto opened = OpenArchive(archive);
    const zip_int64_t count = zip_get_num_entries(opened.get(), 0);
    for (zip_int64_t index = 0; index < count; ++index) {
        // Names come back in UTF-8, like the names in the service's answers: names the
        // archive does not mark as UTF-8 are taken as UTF-8 when valid, else as CP437.
        const char* stored = zip_get_name(opened.get(), static_cast<zip_uint64_t>(index), 0);
        // An entry whose name libzip cannot give is skipped, so it does not hide a later match.
        if (stored && wanted(stored))
            return ArchiveMember{stored, ReadMember(opened.get(), static_cast<zip_uint64_t>(index),
                                                    stored, maxBytes)};
    }
    return std::nullopt;
}

ArchiveMember ReadArchiveMember(std::string_view archive, std::string_view name,
                                std::uint64_t maxBytes) {
    std::optional<ArchiveMember> member = ReadFirstArchiveMember(
        archive, [name](std::string_view stored) { return EqualIgnoringAsciiCase(stored, name); },
        maxBytes);
    if (!member)
        throw SubtitleArchiveError("The subtitle archive holds no file named " + Quoted(name));
    return std::move(*member);
}

} // namespace lorvent
