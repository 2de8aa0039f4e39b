/*
 * Makes a uniquely named folder under the system's temporary path and deletes it with the object.
 */
#include "tests/support/TemporaryFolder.h"

#include <cstdlib>
#include <filesystem>
#include <fstream>

TemporaryFolder::TemporaryFolder() : path(std::filesystem::temp_directory_path() / "lumbri-test-XXXXXX") {
    // mkdtemp replaces the six X in path's own buffer, so path then holds the real name.
    if (!mkdtemp(path.data()))
        throw std::runtime_error("cannot make " + path);
}

TemporaryFolder::~TemporaryFolder() {
    // Taking an error code keeps remove_all from throwing out of the destructor.
    std::error_code ignored;
    std::filesystem::remove_all(path, ignored);
}

std::string TemporaryFolder::Write(std::string_view name, std::string_view bytes) const {
    const std::filesystem::path file = *this / name;
    std::filesystem::create_directories(file.parent_path());
    std::ofstream(file, std::ios::binary) << bytes;
    return file;
}
