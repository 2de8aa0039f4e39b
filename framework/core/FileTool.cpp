#include "framework/core/FileTool.h"

#include "engine/base/Files.h"
#include "engine/base/Log.h"

#include <filesystem>

namespace fs = std::filesystem;

void FileTool::Init() {
    const fs::path data = Engine::Get().Options().dataFolder;
    charRootPath = (data / "Texture" / "Charactor" / "").string();
    charFxRootPath = (data / "CharFx" / "").string();
}

std::shared_ptr<TextAsset> FileTool::LoadTextAsset(const std::string& path) {
    std::optional<std::string> text = ReadFile(path);
    if (!text)
        return nullptr;
    return std::make_shared<TextAsset>(TextAsset{fs::path(path).filename().string(), std::move(*text)});
}

bool FileTool::WriteFile(const std::string& name, std::string_view data) {
    const std::optional<std::string> path = PathInside(charRootPath, name);
    if (data.empty() || !path)
        return false;
    try {
        fs::create_directories(fs::path(*path).parent_path());
        WriteFileAtomically(*path, data);
        return true;
    } catch (const std::exception& error) {
        Log::Warning("{0} cannot be written: {1}", *path, error.what());
        return false;
    }
}

void FileTool::CopyDirectory(const std::string& srcdir, const std::string& desdir) {
    std::error_code failure;
    fs::create_directories(desdir, failure);
    for (const fs::directory_entry& entry : fs::directory_iterator(srcdir, failure)) {
        if (!entry.is_regular_file())
            continue;
        const fs::path target = fs::path(desdir) / entry.path().filename();
        Log::Info("path:{0}", entry.path().string());
        Log::Info("desPath:{0}", target.string());
        fs::copy_file(entry.path(), target, fs::copy_options::overwrite_existing, failure);
    }
}

void FileTool::GetFilesAndDirs(const std::string& srcDir, const std::string& destDir) {
    CopyDirectory(srcDir, destDir);
    std::error_code failure;
    for (const fs::directory_entry& entry : fs::directory_iterator(srcDir, failure))
        if (entry.is_directory())
            GetFilesAndDirs(entry.path().string(), (fs::path(destDir) / entry.path().filename()).string());
}

std::optional<std::string> FileTool::PathInside(const std::string& folder, const std::string& name) {
    const fs::path relative = fs::path(name).lexically_normal();
    if (name.empty() || relative.is_absolute() || relative.empty() || *relative.begin() == "..")
        return std::nullopt;
    return (fs::path(folder) / relative).string();
}
