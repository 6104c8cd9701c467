#pragma once

#include <filesystem>
#include <string>

namespace lorvent::test {

// A folder below `base` whose full path is longer than the system accepts (PATH_MAX): its
// parent lists it, but it can be neither opened nor listed, even by root. Made and removed
// through folder descriptors, as no path reaches it.
class UnreachableFolder {
public:
    explicit UnreachableFolder(const std::filesystem::path& base);
    ~UnreachableFolder();
    UnreachableFolder(const UnreachableFolder&) = delete;
    UnreachableFolder& operator=(const UnreachableFolder&) = delete;

    const std::filesystem::path& Path() const { return m_path; }
    // The folder holding it, which can still be listed.
    std::filesystem::path Parent() const { return m_path.parent_path(); }

private:
    std::filesystem::path m_path;
    std::string m_name;
    int m_parent = -1;
};

} // namespace lorvent::test
