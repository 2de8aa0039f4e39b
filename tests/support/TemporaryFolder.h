#pragma once

#include <string>
#include <string_view>

/// A fresh folder that is removed, with its contents, when the test ends.
class TemporaryFolder {
public:
    TemporaryFolder();
    TemporaryFolder(const TemporaryFolder&) = delete;
    ~TemporaryFolder();

    const std::string& Path() const { return path; }
    std::string operator/(std::string_view name) const { return path + '/' + std::string(name); }

    /// Writes a file, making the folders on its way; returns its path.
    std::string Write(std::string_view name, std::string_view bytes) const;

private:
    std::string path;
};
