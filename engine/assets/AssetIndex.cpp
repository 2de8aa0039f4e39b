/*
 * Scans the asset folders once and answers lookups from memory. The constructor first collects the
 * files by name, then enters each under every address that can mean it; Find searches those
 * addresses and WithLabel walks the names. The address table points into the file map, so both
 * rely on the map staying unchanged after construction.
 */
#include "engine/assets/AssetIndex.h"

#include "engine/base/Files.h"
#include "engine/base/Format.h"

#include <algorithm>
#include <filesystem>

namespace {

// A dot counts only after the last slash: "hub/Main.png" gives "hub/Main", while "hub.v2/Main"
// stays whole.
std::string_view WithoutExtension(std::string_view name) {
    const size_t dot = name.find_last_of("./");
    return dot != std::string_view::npos && name[dot] == '.' ? name.substr(0, dot) : name;
}

bool HasFormat(const AssetFile& file, std::string_view extensions) {
    return std::ranges::any_of(Split(extensions, ' '), [&](auto ending) { return file.name.ends_with(ending); });
}

} // namespace

std::string AssetFile::Read() const {
    if (auto bytes = ReadFile(path))
        return std::move(*bytes);
    throw AssetError(Format("{0}: the file cannot be read", name));
}

AssetIndex::AssetIndex(const std::vector<std::string>& folders) {
    for (const std::string& folder : folders) {
        if (!std::filesystem::is_directory(folder))
            throw AssetError(Format("the asset folder {0} is missing", folder));
        for (const auto& entry : std::filesystem::recursive_directory_iterator(folder)) {
            const std::string name = entry.path().lexically_relative(folder).generic_string();
            if (entry.is_regular_file())
                files[name] = {name, entry.path()};
        }
    }
    // Addresses are entered only after all folders are read, when later folders have already
    // replaced files of the same name; otherwise a replaced file would be listed twice.
    for (const auto& [name, file] : files) {
        std::string_view address = WithoutExtension(name);
        // "screens/hub/MainPanel" is entered whole, then as "hub/MainPanel" and "MainPanel". After
        // the last part `slash` is `npos`, and `npos + 1` wraps to 0, so the final step removes
        // nothing.
        for (size_t slash = 0; slash != std::string_view::npos; address.remove_prefix(slash + 1)) {
            byAddress.emplace(address, &file);
            slash = address.find('/');
        }
    }
}

const AssetFile* AssetIndex::Find(std::string_view address, std::string_view extensions) const {
    // The whole address is tried first, because a name such as "prize0.3" only seems to have an extension.
    for (const std::string_view key : {address, WithoutExtension(address)}) {
        const AssetFile* found = nullptr;
        for (auto [entry, end] = byAddress.equal_range(key); entry != end; ++entry) {
            const AssetFile* file = entry->second;
            if (!HasFormat(*file, extensions))
                continue;
            // A full name with its extension settles the matter, even when another file has fitted
            // before it.
            if (file->name == address)
                return file;
            if (found)
                throw AssetError(Format("\"{0}\" could be {1} or {2}", address, found->name, file->name));
            found = file;
        }
        if (found)
            return found;
    }
    return nullptr;
}

std::vector<const AssetFile*> AssetIndex::WithLabel(std::string_view label, std::string_view extensions) const {
    const std::string folder = Format("/{0}/", label);
    std::vector<const AssetFile*> found;
    // The slash put in front lets a top folder match: "screens" is found in
    // "/screens/hub/MainPanel.torbel". The file's own name has no slash after it and so is no
    // label.
    for (const auto& [name, file] : files)
        if (('/' + name).find(folder) != std::string::npos && HasFormat(file, extensions))
            found.push_back(&file);
    return found;
}

std::vector<std::string> InstalledAssetFolders() {
    // The link leads to the running program, so the folders do not depend on the working
    // directory. The order matters to AssetIndex: a generated asset replaces one of the same name
    // in "assets".
    const std::filesystem::path folder = std::filesystem::read_symlink("/proc/self/exe").parent_path();
    return {folder / "assets", folder / "generated-assets"};
}
