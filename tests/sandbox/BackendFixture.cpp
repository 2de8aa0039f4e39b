/*
 * Talks to a running sandbox backend over HTTPS on the loopback address, as a client of the game
 * would. Post, PostText and Get all end in Send, and the play helpers are built from them. The
 * backend's state lives in the data folder and its time comes from the manual clock, so a test can
 * restart it or move time and go on with the same player.
 */
#include "tests/sandbox/BackendFixture.h"

#include "engine/assets/AssetIndex.h"
#include "engine/base/Crypto.h"

#include <httplib.h>

#include <filesystem>

BackendFixture::BackendFixture() : assets(InstalledAssetFolders().front()) {
    backend.Start(folder / "data", clock, assets);
}

// Passes the present value of `assets`, which is how a copy made by CopyAssets comes into use.
void BackendFixture::Restart() {
    backend.Stop();
    backend.Start(folder / "data", clock, assets);
}

BackendFixture::Reply BackendFixture::Send(bool post, const std::string& path, const std::string& body, int64_t user) {
    const std::string host = backend.Host();
    // The port follows the colon in Host(). A stopped backend has an empty host, on which
    // std::stoi throws, so a request needs a started backend.
    httplib::SSLClient client("127.0.0.1", std::stoi(host.substr(host.find(':') + 1)));
    client.set_ca_cert_path(backend.CaFile());
    client.enable_server_certificate_verification(true);
    const httplib::Headers headers{{"userId", std::to_string(user)}};
    const auto result = post ? client.Post(path, headers, body, "application/json") : client.Get(path, headers);
    // Status 0 stands for no reply at all, so a test's status check fails there instead of reading
    // a missing result.
    if (!result)
        return {0, Json()};
    // The avatar is the one reply that is not JSON; it comes back as a text.
    if (result->get_header_value("Content-Type") != "application/json")
        return {result->status, Json(result->body)};
    return {result->status, Json::Parse(result->body)};
}

BackendFixture::Reply BackendFixture::PostText(const std::string& path, const std::string& body, int64_t user) {
    return Send(true, path, body, user);
}

BackendFixture::Reply BackendFixture::Post(const std::string& path, const Json& body, int64_t user) {
    return Send(true, path, body.ToString(), user);
}

BackendFixture::Reply BackendFixture::Get(const std::string& path, int64_t user) {
    return Send(false, path, "", user);
}

// A fraction of a second is dropped from the time, and an empty key selects the backend's own.
std::string BackendFixture::Token(int64_t user, std::optional<double> time, std::string key) const {
    const Json record = Json::Object{{"uid", user}, {"time", static_cast<int64_t>(time.value_or(clock.Now()))}};
    return Base64Encode(AesEcbEncrypt(record.ToString(), key.empty() ? backend.TokenKey() : key));
}

void BackendFixture::LogIn(int64_t user) {
    const Json body = Json::Object{
        {"uid", std::to_string(user)},       {"product_id", "1"}, {"openid", "o1"},   {"oaid", ""}, {"nickname", "Fox"},
        {"headimgurl", backend.AvatarUrl()}, {"stage_num", 0},    {"user_video", ""}, {"st", ""}};
    ASSERT_EQ(Post("/murn_toka/wechat_user", body, user).httpStatus, 200);
}

// The score has to go first: verify_stage answers 409 for a stage without one. The last reply is
// returned unchecked, for the caller to judge.
BackendFixture::Reply BackendFixture::PassStage() {
    const int64_t stage = Record()["stage_num"].AsInt64();
    EXPECT_EQ(
        Post("/murn_toka/wechat_user/update_user_source", Json::Object{{"source", 40}, {"st", Token()}}).httpStatus,
        200);
    return Post("/murn_toka/stages/verify_stage", Json::Object{{"uid", 0},
                                                               {"product_id", 1},
                                                               {"stage_num", stage},
                                                               {"acc_source", 0},
                                                               {"is_excitation", false},
                                                               {"st", ""}});
}

Json BackendFixture::Record() {
    const Reply reply = Post("/murn_toka/stages", Json::Object{{"uid", std::to_string(uid)}, {"product_id", "1"}});
    EXPECT_EQ(reply.httpStatus, 200);
    return reply.body["data"];
}

// The copy is made before `assets` changes, and the restart keeps the player's progress because
// the data folder stays the same.
std::string BackendFixture::CopyAssets() {
    std::string copy = folder / "assets";
    std::filesystem::create_directories(copy);
    std::filesystem::copy(assets + "/sandbox", copy + "/sandbox", std::filesystem::copy_options::recursive);
    assets = copy;
    Restart();
    return copy;
}
