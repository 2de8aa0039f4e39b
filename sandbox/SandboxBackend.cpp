#include "sandbox/SandboxBackend.h"

#include "engine/assets/AssetIndex.h"
#include "engine/base/Files.h"
#include "engine/base/Format.h"
#include "engine/base/Log.h"
#include "sandbox/backend/Certificates.h"
#include "sandbox/backend/Dispatcher.h"
#include "sandbox/backend/FaultSwitch.h"
#include "sandbox/backend/OpenConnections.h"
#include "sandbox/backend/Refusal.h"
#include "sandbox/backend/Settlement.h"

#include <httplib.h>
#include <openssl/rand.h>

#include <algorithm>
#include <atomic>
#include <ctime>
#include <deque>
#include <mutex>
#include <optional>
#include <thread>

namespace {

constexpr const char* avatarPath = "/sandbox/avatar.svg";
constexpr size_t maxBodyBytes = 64 * 1024;

bool IsTokenKey(std::string_view text) {
    return text.size() == 16 && std::all_of(text.begin(), text.end(),
                                            [](char c) { return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'f'); });
}

// Keeps the key of an earlier run, so that tokens and the game's settings stay valid; makes one when it is
// missing or damaged.
std::string PrepareTokenKey(const std::string& path) {
    if (const auto kept = ReadFile(path); kept && IsTokenKey(*kept))
        return *kept;
    unsigned char bytes[8];
    if (RAND_bytes(bytes, sizeof bytes) != 1)
        throw std::runtime_error("The sandbox could not make its token key");
    static constexpr char digits[] = "0123456789abcdef";
    std::string key;
    for (const unsigned char byte : bytes) {
        key += digits[byte >> 4];
        key += digits[byte & 15];
    }
    WriteFileAtomically(path, key);
    return key;
}

SandboxWithdrawal Public(const Withdrawal& withdrawal) {
    return {withdrawal.id, withdrawal.withdrawId, withdrawal.type, withdrawal.paid};
}

} // namespace

struct SandboxBackend::Running {
    Running(const std::string& dataFolder, const Clock& clock, const std::string& assetsFolder, bool keepsRequests)
        : keepsRequests(keepsRequests), clock(clock),
          files(CertificateFiles::Prepare(dataFolder, static_cast<double>(std::time(nullptr)))),
          ledger(dataFolder + "/sandbox-ledger.sqlite"), economy(Economy::Load(assetsFolder + "/sandbox/economy.json")),
          tables(assetsFolder + "/sandbox/tables"), state{ledger, economy, tables,
                                                          PrepareTokenKey(dataFolder + "/sandbox-token-key")},
          avatar(assetsFolder + "/sandbox/avatar.svg"), server(files.certificate.c_str(), files.privateKey.c_str()) {
        if (!server.is_valid())
            throw std::runtime_error("The sandbox backend cannot use its certificate " + files.certificate);
        connections.emplace(server.ssl_context());
        Configure();
        port = BindPort(dataFolder + "/sandbox-port");
        if (port <= 0)
            throw std::runtime_error("The sandbox backend found no free loopback port");
        thread = std::thread([this] {
            server.listen_after_bind();
            listenEnded = true;
        });
    }

    ~Running() {
        // A stop before the server runs would be lost, and the server would then wait for a connection forever.
        while (!listenEnded && !server.is_running())
            std::this_thread::yield();
        // No connection is accepted after this; those open are cut, so that a client that keeps its connection
        // open cannot hold the stop up. A request being answered still commits or rolls back whole; only its
        // reply may be lost, as with any server that goes away.
        faults.Release();
        server.stop();
        const int closed = connections ? connections->CloseAll() : 0;
        if (thread.joinable())
            thread.join();
        Log::Info("The sandbox backend has stopped; open connections closed: {0}", closed);
    }

    // Takes the port of the earlier run when it is free, so that the addresses handed out before a restart, such
    // as the avatar's that the account SDK's cache keeps, still lead here; else any free port, kept for next time.
    int BindPort(const std::string& path) {
        if (const auto kept = ReadFile(path))
            if (const std::optional<int> earlier = ParseInt(*kept);
                earlier && *earlier > 0 && server.bind_to_port("127.0.0.1", *earlier))
                return *earlier;
        const int chosen = server.bind_to_any_port("127.0.0.1");
        if (chosen > 0)
            WriteFileAtomically(path, std::to_string(chosen));
        return chosen;
    }

    void Configure() {
        server.set_tcp_nodelay(true);
        // Idle connections close soon, and stopping closes those still open, so that quitting takes milliseconds.
        // Reading and writing may take longer on a busy machine: a request cut off there would fail the game's
        // request for no fault of its own.
        server.set_keep_alive_timeout(1);
        // A connection serves a whole busy stretch of play, so that requests do not each pay a new handshake.
        server.set_keep_alive_max_count(1000);
        server.set_read_timeout(10, 0);
        server.set_write_timeout(10, 0);
        // The game's bodies are a few hundred bytes; a larger one is refused before it is read into memory.
        server.set_payload_max_length(maxBodyBytes);
        const auto handle = [this](const httplib::Request& request, httplib::Response& response) {
            Note(request);
            if (request.method == "GET" && request.path == avatarPath)
                return ServeAvatar(response);
            const auto [fault, hit] = faults.Take(request.path);
            const HttpReply reply = FaultSwitch::Spoil(fault, Answer(request, fault), hit);
            if (fault == SandboxFault::Hang)
                faults.Hold();
            response.status = reply.status;
            response.set_content(reply.body, "application/json");
        };
        server.Get(".*", handle);
        server.Post(".*", handle);
    }

    void Note(const httplib::Request& request) {
        if (!keepsRequests)
            return;
        const std::lock_guard lock(requestsMutex);
        if (requests.size() == requestLogSize)
            requests.pop_front();
        requests.push_back({request.method, request.path, request.body});
    }

    HttpReply Answer(const httplib::Request& request, SandboxFault fault) {
        // A server error is answered in place of the request, which then changes nothing.
        if (fault == SandboxFault::ServerError)
            return {};
        return Dispatch(state, clock, request.method, request.path, request.get_header_value("userId"), request.body);
    }

    void ServeAvatar(httplib::Response& response) const {
        if (const auto picture = ReadFile(avatar)) {
            response.set_content(*picture, "image/svg+xml");
            return;
        }
        response.status = 404;
        response.set_content("The avatar picture is missing", "text/plain");
    }

    const bool keepsRequests;
    const Clock& clock;
    CertificateFiles files;
    Ledger ledger;
    Economy economy;
    ServerTables tables;
    BackendState state;
    std::string avatar;
    // Made once the server's TLS context exists, and kept until the server has gone.
    std::optional<OpenConnections> connections;
    FaultSwitch faults;
    httplib::SSLServer server;
    int port = 0;
    std::atomic<bool> listenEnded = false;
    std::thread thread;
    mutable std::mutex requestsMutex;
    std::deque<SandboxRequest> requests;
};

SandboxBackend::SandboxBackend() = default;

SandboxBackend::~SandboxBackend() {
    Stop();
}

void SandboxBackend::Start(const std::string& dataFolder, const Clock& clock, const std::string& assetsFolder) {
    Stop();
    CreatePrivateFolder(dataFolder);
    running = std::make_unique<Running>(
        dataFolder, clock, assetsFolder.empty() ? InstalledAssetFolders().front() : assetsFolder, keepsRequests);
    Log::Info("The sandbox backend serves at {0}", Host());
}

void SandboxBackend::Stop() {
    running.reset();
}

std::string SandboxBackend::Host() const {
    return running ? "127.0.0.1:" + std::to_string(running->port) : "";
}

std::string SandboxBackend::CaFile() const {
    return running ? running->files.authority : "";
}

std::string SandboxBackend::TokenKey() const {
    return running ? running->state.tokenKey : "";
}

std::string SandboxBackend::AvatarUrl() const {
    return running ? "https://" + Host() + avatarPath : "";
}

SandboxWithdrawalResult SandboxBackend::Withdraw(int64_t uid, int64_t withdrawId, const std::string& type) {
    if (!running)
        return {false, "The sandbox backend is not running", {}};
    SandboxWithdrawalResult result;
    try {
        RunForPlayer(running->state, running->clock, uid,
                     [&](Session& session) { result.withdrawal = Public(Settle(session, withdrawId, type)); });
        result.settled = true;
    } catch (const Refusal& refusal) {
        result.message = refusal.what();
    }
    return result;
}

int64_t SandboxBackend::Balance(int64_t uid) const {
    return running ? running->ledger.Balance(uid, Pot::Cash) : 0;
}

std::vector<SandboxEntry> SandboxBackend::Entries(int64_t uid) const {
    static constexpr const char* potNames[] = {"cash", "gold", "level_rewards", "chest_coins"};
    std::vector<SandboxEntry> found;
    if (running)
        for (const Entry& entry : running->ledger.Entries(uid))
            found.push_back({potNames[static_cast<size_t>(entry.pot)], entry.amount, entry.reason});
    return found;
}

std::vector<SandboxWithdrawal> SandboxBackend::Withdrawals(int64_t uid) const {
    std::vector<SandboxWithdrawal> found;
    if (running)
        for (const Withdrawal& withdrawal : running->ledger.Withdrawals(uid))
            found.push_back(Public(withdrawal));
    return found;
}

std::vector<SandboxRequest> SandboxBackend::Requests() const {
    if (!running)
        return {};
    const std::lock_guard lock(running->requestsMutex);
    return {running->requests.begin(), running->requests.end()};
}

void SandboxBackend::SetFault(std::string path, SandboxFault fault) {
    if (running)
        running->faults.Set(std::move(path), fault);
}

int SandboxBackend::FaultHits() const {
    return running ? running->faults.Hits() : 0;
}
