#pragma once

#include "engine/assets/Assets.h"
#include "engine/render/Texture.h"
#include "engine/scene/Routine.h"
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

    /// A routine that fetches a local file or an https address and hands its text, as an asset named after the
    /// file, to the handler; a failure is logged with the path and the handler is not called.
    static Routine LoadTextAsset(std::string path, Action<std::shared_ptr<TextAsset>> handler);

    /// A routine that reads a picture below `charRootPath` and hands it to the handler; a name that leads out of
    /// that folder, or a file that is not a picture, is logged and the handler is not called.
    static Routine LoadTexture(std::string name, Action<std::shared_ptr<Texture>> handler);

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
