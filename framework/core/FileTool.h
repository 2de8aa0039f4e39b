#pragma once

#include "engine/assets/Assets.h"
#include "framework/core/SingletonTemplate.h"

/// File helpers over the data folder: character pictures and effects kept beside the game's data.
class FileTool : public SingletonTemplate<FileTool> {
public:
    /// The data folder's "Texture/Charactor" and "CharFx" folders, each ending in the separator.
    std::string charRootPath;
    std::string charFxRootPath;

    void Init() override;

    /// The whole file as a text asset named after the file; none when it cannot be read.
    std::shared_ptr<TextAsset> LoadTextAsset(const std::string& path);

    /// Writes the bytes to the name below `charRootPath`, replacing any older file whole. False for empty data,
    /// for a name that leads out of that folder, and for a file that cannot be written.
    bool WriteFile(const std::string& name, std::string_view data);

    /// Copies every file of the source folder into the target, which is made when missing; overwrites.
    void CopyDirectory(const std::string& srcdir, const std::string& desdir);

    /// The same, descending into every folder below the source.
    void GetFilesAndDirs(const std::string& srcDir, const std::string& destDir);

    /// The path of a name below the folder; none when the name is empty, absolute or climbs out of it.
    static std::optional<std::string> PathInside(const std::string& folder, const std::string& name);
};
