/*
 * Nests folders of one 200-character name, going down by descriptor, until the full path is too
 * long to use. The descriptor of the last folder's parent stays open, as the destructor needs it
 * to remove that folder.
 */
#include "UnreachableFolder.h"

#include <climits>
#include <fcntl.h>
#include <stdexcept>
#include <sys/stat.h>
#include <unistd.h>

namespace lorvent::test {

UnreachableFolder::UnreachableFolder(const std::filesystem::path& base)
    : m_path(base), m_name(200, 'd') {
    m_parent = ::open(base.c_str(), O_DIRECTORY | O_RDONLY | O_CLOEXEC);
    while (m_parent >= 0) {
        if (::mkdirat(m_parent, m_name.c_str(), 0755) != 0)
            break;
        m_path /= m_name;
        // With a PATH_MAX of 4096 and a base of 20 characters, level 20 gives 4040 and level 21
        // ends it at 4241.
        if (m_path.native().size() >= PATH_MAX)
            return;
        const int next = ::openat(m_parent, m_name.c_str(), O_DIRECTORY | O_RDONLY | O_CLOEXEC);
        ::close(m_parent);
        m_parent = next;
    }
    throw std::runtime_error("cannot make a folder beyond the path length limit");
}

UnreachableFolder::~UnreachableFolder() {
    // Everything above it has a usable path and goes with its temporary folder.
    ::unlinkat(m_parent, m_name.c_str(), AT_REMOVEDIR);
    ::close(m_parent);
}

} // namespace lorvent::test
