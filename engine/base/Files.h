#pragma once

#include <optional>
#include <string>
#include <string_view>

// Paths are plain strings so that callers need not include <filesystem>.

/// The file's bytes; none when it cannot be read.
std::optional<std::string> ReadFile(const std::string& path);

/// Writes, syncs and renames, so that a kill at any moment leaves the old file or the new one. Only the user can
/// read the result. Throws `std::system_error`.
void WriteFileAtomically(const std::string& path, std::string_view bytes);

/// Makes the folder, and those above it, when missing; only the user may enter it. Throws `std::system_error`.
void CreatePrivateFolder(const std::string& path);
