#pragma once

#include <map>
#include <stdexcept>
#include <string>
#include <vector>

/// An asset that is missing or cannot be read. The message names it.
struct AssetError : std::runtime_error {
    using std::runtime_error::runtime_error;
};

/// One file of the index.
struct AssetFile {
    /// The path below its asset folder, such as "screens/hub/MainPanel.torbel".
    std::string name;
    std::string path;

    /// Throws `AssetError`.
    std::string Read() const;
};

/// The files found by scanning the asset folders. An address is a key in this index and never a path to open.
///
/// Any end of a file's name is an address of it, with or without an extension: "MainPanel" and "hub/MainPanel" both
/// find "screens/hub/MainPanel.torbel". The extension does not bind the format, so "x.png" finds "x.svg". Each
/// folder on the way to a file is one of its labels.
class AssetIndex {
public:
    /// A file in a later folder replaces one of the same name in an earlier folder.
    explicit AssetIndex(const std::vector<std::string>& folders);

    /// `extensions` lists the acceptable formats: ".svg .png". Null when no file fits; throws when several do.
    const AssetFile* Find(std::string_view address, std::string_view extensions) const;

    /// By name.
    std::vector<const AssetFile*> WithLabel(std::string_view label, std::string_view extensions) const;

private:
    std::map<std::string, AssetFile> files;
    std::multimap<std::string, const AssetFile*, std::less<>> byAddress;
};

/// The asset folders that the build puts beside the running program.
std::vector<std::string> InstalledAssetFolders();
