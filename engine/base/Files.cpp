/*
 * Reads whole files into memory and replaces files through a temporary neighbour; a failed read
 * gives none, a failed write throws.
 */
#include "engine/base/Files.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <filesystem>
#include <memory>
#include <system_error>

namespace {

using File = std::unique_ptr<std::FILE, decltype(&std::fclose)>;

} // namespace

std::optional<std::string> ReadFile(const std::string& path) {
    const File file(std::fopen(path.c_str(), "rbe"), &std::fclose);
    if (!file)
        return std::nullopt;
    std::string bytes;
    char block[16384];
    while (const size_t count = std::fread(block, 1, sizeof block, file.get()))
        bytes.append(block, count);
    // `fread` returns 0 both at the end and on failure, so without this check a partly read file
    // would pass as complete.
    if (std::ferror(file.get()))
        return std::nullopt;
    return bytes;
}

void WriteFileAtomically(const std::string& path, std::string_view bytes) {
    const std::string temporary = path + ".new";
    const int descriptor = open(temporary.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0600);
    const File file(descriptor < 0 ? nullptr : fdopen(descriptor, "wb"), &std::fclose);
    // The order matters: `fflush` hands the buffered bytes to the system and `fsync` puts them on
    // disk before the rename shows them under `path`. Empty bytes skip `fwrite`, which would
    // return 0 for them.
    const bool isWritten = file && (bytes.empty() || std::fwrite(bytes.data(), bytes.size(), 1, file.get()) == 1) &&
                           std::fflush(file.get()) == 0 && fsync(descriptor) == 0;
    if (!isWritten || std::rename(temporary.c_str(), path.c_str()) != 0)
        throw std::system_error(errno, std::generic_category(), "cannot write " + path);
}

void CreatePrivateFolder(const std::string& path) {
    // Only a newly made folder gets its permissions set; an existing one keeps its own.
    if (std::filesystem::create_directories(path))
        std::filesystem::permissions(path, std::filesystem::perms::owner_all);
}
