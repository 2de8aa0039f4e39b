/*
 * Loads texts and textures, writes files under the character folder and copies folder trees. The
 * routines pass their result to a handler and on failure only log an error, so a caller that waits
 * for the handler hears nothing. Init must run before LoadTexture or WriteFile, as both resolve
 * names against the root path it sets, and PathInside decides which names they accept.
 */
#include "framework/core/FileTool.h"

#include "engine/base/Files.h"
#include "engine/base/Log.h"
#include "engine/net/HttpsClient.h"

#include <filesystem>

namespace fs = std::filesystem;

void FileTool::Init() {
    const fs::path data = Engine::Get().Options().dataFolder;
    // The empty last part makes the path end in a separator, so a file name can be appended
    // directly, as the error message in LoadTexture does.
    charRootPath = (data / "Texture" / "Charactor" / "").string();
    charFxRootPath = (data / "CharFx" / "").string();
}

std::shared_ptr<TextAsset> FileTool::LoadTextAsset(const std::string& path) {
    std::optional<std::string> text = ReadFile(path);
    if (!text)
        return nullptr;
    return std::make_shared<TextAsset>(TextAsset{fs::path(path).filename().string(), std::move(*text)});
}

// The path is taken by value because the routine outlives the call that started it and still needs
// the text after the wait.
Routine FileTool::LoadTextAsset(std::string path, Action<std::shared_ptr<TextAsset>> handler) {
    std::optional<std::string> text;
    if (path.starts_with("https://")) {
        const HttpHandle request = HttpsClient::Get().Send({.url = path});
        co_await WaitFor(request);
        if (request.Response().IsSuccess())
            text = request.Response().body;
    } else {
        text = ReadFile(path.starts_with("file://") ? path.substr(7) : path);
    }
    if (!text) {
        Log::Error("路径错误:{0}", path);
        co_return;
    }
    // A query is cut off before the name is taken: "a/list.txt?v=3" gives "list.txt". Without a
    // question mark, find returns npos and substr keeps the whole path.
    const std::string name = fs::path(path.substr(0, path.find('?'))).filename().string();
    handler(std::make_shared<TextAsset>(TextAsset{name, std::move(*text)}));
}

Routine FileTool::LoadTexture(std::string name, Action<std::shared_ptr<Texture>> handler) {
    // Waiting a frame first means the handler never runs inside the call that starts the routine.
    co_await NextFrame();
    const std::optional<std::string> path = PathInside(Instance().charRootPath, name);
    const std::optional<std::string> bytes = path ? ReadFile(*path) : std::nullopt;
    std::shared_ptr<Texture> texture;
    if (bytes)
        texture = Texture::Decode({reinterpret_cast<const uint8_t*>(bytes->data()), bytes->size()});
    if (!texture) {
        Log::Error("路径错误:{0}", Instance().charRootPath + name);
        co_return;
    }
    handler(std::move(texture));
}

bool FileTool::WriteFile(const std::string& name, std::string_view data) {
    const std::optional<std::string> path = PathInside(charRootPath, name);
    // Empty data is refused before the disk is touched, so an existing file is not replaced by an
    // empty one.
    if (data.empty() || !path)
        return false;
    try {
        // A name such as "a/b.png" needs its folder "a" to exist before the write.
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
    // With the error code passed in, a source that cannot be opened gives an end iterator, and the
    // loop does not run.
    for (const fs::directory_entry& entry : fs::directory_iterator(srcdir, failure)) {
        if (!entry.is_regular_file())
            continue;
        const fs::path target = fs::path(desdir) / entry.path().filename();
        Log::Info("path:{0}", entry.path().string());
        Log::Info("desPath:{0}", target.string());
        // A file that fails to copy is passed over silently and the rest still follow.
        fs::copy_file(entry.path(), target, fs::copy_options::overwrite_existing, failure);
    }
}

void FileTool::GetFilesAndDirs(const std::string& srcDir, const std::string& destDir) {
    // Handles the files of this level and creates the destination, even for an empty folder; the
    // loop below then repeats the same for each subfolder.
    CopyDirectory(srcDir, destDir);
    std::error_code failure;
    for (const fs::directory_entry& entry : fs::directory_iterator(srcDir, failure))
        if (entry.is_directory())
            GetFilesAndDirs(entry.path().string(), (fs::path(destDir) / entry.path().filename()).string());
}

std::optional<std::string> FileTool::PathInside(const std::string& folder, const std::string& name) {
    // Normalising works on the text alone and gathers any excess ".." at the front: "a/../b.png"
    // becomes "b.png" and is accepted, while "a/../../b.png" becomes "../b.png" and is refused.
    const fs::path relative = fs::path(name).lexically_normal();
    // The empty test must come before begin() is dereferenced, since an empty path has no first
    // part.
    if (name.empty() || relative.is_absolute() || relative.empty() || *relative.begin() == "..")
        return std::nullopt;
    return (fs::path(folder) / relative).string();
}
