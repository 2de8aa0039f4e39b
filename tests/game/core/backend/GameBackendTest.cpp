/*
 * Sets up the game against a sandbox backend and gives the tests ways to wait for it. The
 * constructor starts the backend and then points the client and the settings at it; the destructor
 * stops it. RequestLog learns of the requests by reading the transport's log lines.
 */
#include "tests/game/core/backend/GameBackendTest.h"

#include "engine/assets/AssetIndex.h"
#include "engine/net/HttpsClient.h"
#include "framework/core/NetProtocolTracker.h"
#include "framework/core/Settings.h"
#include "framework/core/TaskQueue.h"

#include <filesystem>
#include <fstream>

std::vector<std::string> RequestLog::Take() {
    const std::lock_guard lock(mutex);
    // Hands over the list and leaves it empty, so the next call returns only requests sent since
    // this one.
    return std::exchange(requests, {});
}

void RequestLog::Write(LogLevel /*level*/, std::string_view line) {
    // The transport logs "_url:" and the address for a GET, "_url:  " and the address for a POST.
    constexpr std::string_view get = "_url:https://", post = "_url:  https://";
    const bool isPost = line.starts_with(post);
    if (!isPost && !line.starts_with(get))
        return;
    const std::string_view address = line.substr(isPost ? post.size() : get.size());
    const std::lock_guard lock(mutex);
    requests.push_back((isPost ? "POST " : "GET ") + std::string(address.substr(address.find('/'))));
}

namespace {

std::string AssetsWith(const std::filesystem::path& folder,
                       const std::vector<std::pair<std::string, std::string>>& files) {
    // With nothing to replace, the shipped folder itself is used and no copy is made.
    const std::filesystem::path shipped = InstalledAssetFolders().front();
    if (files.empty())
        return shipped.string();
    std::filesystem::create_directories(folder);
    // The copy comes first, so that the loop below can overwrite single files and leave the others
    // as shipped.
    std::filesystem::copy(shipped / "sandbox", folder / "sandbox", std::filesystem::copy_options::recursive);
    for (const auto& [name, text] : files)
        std::ofstream(folder / "sandbox" / name) << text;
    return folder.string();
}

} // namespace

GameBackendTest::GameBackendTest(const std::vector<std::pair<std::string, std::string>>& files) {
    // Started before the lines below ask it for its CA file, host and token key.
    backend.Start(folder / "sandbox-data", backendClock, AssetsWith(folder / "sandbox-assets", files));
    HttpsClient::Get().TrustAuthorities(backend.CaFile());
    BackendSettings& settings = Settings::Instance().backend;
    // Both hosts lead to the sandbox, so it does not matter which one the game picks.
    settings.production_host = settings.staging_host = backend.Host();
    settings.token_key = backend.TokenKey();
}

GameBackendTest::~GameBackendTest() {
    // Runs before the members are destroyed, so the clock and the request log still exist while
    // the backend stops.
    backend.Stop();
}

void GameBackendTest::Settle() {
    for (int frame = 0; frame < 600; ++frame) {
        // A frame runs before the first look, so even an idle game moves on by one. Reaching 600
        // frames returns quietly, without failing the test.
        RunFrames(1);
        bool isBusy = false;
        for (const auto& [path, protocol] : NetProtocolTracker::Instance().protocolDic)
            isBusy = isBusy || protocol.state == EProtocolState::Requesting;
        if (!isBusy)
            return;
    }
}

void GameBackendTest::RunQueue(const std::function<void()>& eachFrame) {
    TaskQueue& queue = TaskQueue::Instance();
    // A task already taken from the queue is no longer waiting, so both the current task and the
    // waiting ones must be gone.
    for (int frame = 0; frame < 600 && (queue.CurrentTask() || queue.WaitingCount() > 0); ++frame) {
        queue.Dispatch();
        RunFrames(1);
        if (eachFrame)
            eachFrame();
    }
}
