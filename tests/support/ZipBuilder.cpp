/*
 * Writes a ZIP archive into a libzip memory buffer and copies it out as a string. Adding an entry
 * just registers it; zip_close compresses, encrypts and writes them all, and then the buffer can
 * be read as a source.
 */
#include "ZipBuilder.h"

#include <stdexcept>
#include <zip.h>

namespace lorvent::test {

std::string BuildZip(const std::vector<ZipEntry>& entries, const std::string& password) {
    zip_error_t error;
    zip_error_init(&error);
    zip_source_t* buffer = zip_source_buffer_create(nullptr, 0, 0, &error);
    zip_t* archive = buffer ? zip_open_from_source(buffer, ZIP_TRUNCATE, &error) : nullptr;
    if (!archive)
        throw std::runtime_error("Cannot start a ZIP archive");
    // zip_close gives up the archive's reference to the buffer; this second one keeps it alive
    // until zip_source_free.
    zip_source_keep(buffer); // read back after zip_close
    for (const ZipEntry& entry : entries) {
        // libzip keeps a pointer to the bytes and reads them in zip_close. The final 0 tells it
        // not to free them: they belong to `entries`.
        zip_source_t* data = zip_source_buffer(archive, entry.bytes.data(), entry.bytes.size(), 0);
        const zip_int64_t index =
            data ? zip_file_add(archive, entry.name.c_str(), data, ZIP_FL_ENC_UTF_8) : -1;
        if (index < 0 ||
            zip_set_file_compression(archive, static_cast<zip_uint64_t>(index),
                                     entry.deflated ? ZIP_CM_DEFLATE : ZIP_CM_STORE, 0) != 0 ||
            (!password.empty() &&
             zip_file_set_encryption(archive, static_cast<zip_uint64_t>(index), ZIP_EM_TRAD_PKWARE,
                                     password.c_str()) != 0))
            throw std::runtime_error("Cannot add " + entry.name + " to a ZIP archive");
    }
    if (zip_close(archive) != 0)
        throw std::runtime_error("Cannot finish a ZIP archive");

    std::string bytes;
    zip_stat_t info;
    if (zip_source_stat(buffer, &info) == 0 && zip_source_open(buffer) == 0) {
        bytes.resize(info.size);
        const zip_int64_t got = zip_source_read(buffer, bytes.data(), info.size);
        // A failed read becomes an empty string, which the check at the end turns into an
        // exception.
        bytes.resize(got < 0 ? 0 : static_cast<size_t>(got));
        zip_source_close(buffer);
    }
    zip_source_free(buffer);
    zip_error_fini(&error);
    if (bytes.empty())
        throw std::runtime_error("Cannot read back a ZIP archive");
    return bytes;
}

} // namespace lorvent::test
