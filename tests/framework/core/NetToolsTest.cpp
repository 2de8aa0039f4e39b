/*
 * Sends requests through the network helpers to an HTTPS server on loopback and checks the
 * callbacks, the tracked state of each path and the log. A request is a routine that the coroutine
 * manager starts in the Net group, and frames must run before its reply is handled. On success the
 * callback runs first, then the path is marked as answered, then the record is broadcast to the
 * listeners of its type. The plain helpers read the whole body as the record, while the Ex helpers
 * expect an envelope with a status and the record under "data". Callbacks and listeners write to
 * one list together with the path's state at that moment, so the order of these steps can be
 * compared as text.
 */
#include "framework/core/NetTools.h"

#include "framework/core/CoroutineMgr.h"
#include "framework/core/DataManager.h"
#include "framework/core/NetConst.h"
#include "framework/core/Settings.h"
#include "tests/engine/net/ReplyGate.h"
#include "tests/engine/net/TestCertificates.h"
#include "tests/engine/net/TestHttpsServer.h"
#include "tests/support/EngineTest.h"

#include <deque>

namespace {

// The field names are also the JSON keys. A member that is missing or null in a reply keeps the
// default given here, so "none" in a result means that no name was read.
struct LevelReply {
    int level_id = 0;
    std::string name = "none";
    FIELDS(level_id, name)
};

// The key "st" is one of those masked in the log, so a request with this record can show that the
// value is sent whole but logged hidden.
struct LevelRequest {
    int level_id = 0;
    std::string st;
    FIELDS(level_id, st)
};

/// The backend on loopback. Built before the engine and torn down after it, so that the server stops with no
/// connection open.
struct Backend {
    /// Holds "/slow" back until the test lets it go.
    ReplyGate slow;
    // The server's initialiser reads the certificates, so they must be declared before it.
    TestCertificates certificates;
    TestHttpsServer server{certificates.Certificate("local"), certificates.Key("local")};
    // A deque does not move its elements when one is added at the end, so running servers stay in
    // place and references to them stay valid.
    std::deque<TestHttpsServer> impostors;
    std::string lastBody;

    Backend() {
        const std::pair<const char*, const char*> replies[] = {
            {"/plain", R"({"level_id":3,"name":"fox","unknown":1})"},
            {"/status/number", R"({"status":200,"message":"","data":{"level_id":4,"name":null}})"},
            {"/status/text", R"({"status":"200","data":{"level_id":5}})"},
            {"/status/201", R"({"status":201,"message":"busy","data":{"level_id":6}})"},
            {"/garbage", "<html>oops</html>"},
            {"/misfit", R"({"level_id":"three"})"},
            {"/list", "[1,2]"},
            {"/no-status", R"({"message":"","data":{}})"},
            {"/no-data", R"({"status":200})"},
            {"/secret", R"({"level_id":7,"st":"s3cr3t","access_token":"t0k3n"})"},
            {"/empty", ""},
        };
        for (const auto& [path, body] : replies) {
            // The handler runs after the constructor has returned, so it captures its own copy of
            // the pointer to the literal instead of referring to the local array.
            const auto answer = [body](const httplib::Request&, httplib::Response& reply) {
                reply.set_content(body, "application/json");
            };
            // Each path answers both methods alike, so one reply can be tried through the Get and
            // the Post helpers.
            server.routes.Get(path, answer);
            server.routes.Post(path, answer);
        }
        server.routes.Get("/missing", [](const httplib::Request&, httplib::Response& reply) { reply.status = 404; });
        server.routes.Post("/echo", [this](const httplib::Request& request, httplib::Response& reply) {
            lastBody = request.body;
            reply.set_content(request.body, "application/json");
        });
        server.routes.Post(std::string(NetConst::GAME_CONFIG), [this](const httplib::Request& request,
                                                                      httplib::Response& reply) {
            lastBody = request.body;
            reply.set_content(R"({"status":"200","data":{"OfficerConfig":[{"officer_id":1,"icon":"a","name":"b"}]}})",
                              "application/json");
        });
        server.routes.Get("/slow", [this](const httplib::Request&, httplib::Response& reply) {
            slow.Wait();
            reply.set_content("{}", "application/json");
        });
        // The server starts last, when all routes above are in place.
        server.Start();
    }

    // This body runs before the members are destroyed, so a handler still waiting at the gate is
    // let go before the server is torn down.
    ~Backend() { slow.Open(); }
};

// The order of the bases matters: they are built from left to right and destroyed in reverse,
// which puts the engine's lifetime inside the server's.
class NetToolsTest : public Backend, public EngineTest {
protected:
    NetToolsTest() {
        // The server's certificate is signed by the test authority, so without this the client
        // would refuse every exchange with it.
        HttpsClient::Get().TrustAuthorities(certificates.Authority());
        // The setting holds host and port without the scheme, so the scheme is cut off the address
        // by its length.
        Settings::Instance().backend.production_host = server.Url("").substr(NetTools::HTTP.size());
        // Listeners are registered by record type and are not told the path, which is why the path
        // is read from a member set by OnReply.
        EventManager::RegSprotoEvent<LevelReply>(Action<const LevelReply&>([this](const LevelReply& reply) {
            heard.push_back(Format("broadcast {0}, {1}", reply.level_id, StateOf(currentPath)));
        }));
    }

    // Gives "absent" when the tracker has no entry for the path, so the result can be compared
    // without a null check.
    static std::string StateOf(const std::string& path) {
        const NetProtocol* protocol = NetProtocolTracker::Instance().GetProtocol(path);
        return protocol ? std::string(EnumName(protocol->state)) : "absent";
    }

    // Also notes the path for the broadcast listener, so it must be called for a request before
    // that request's reply is broadcast. The action holds its own copy of the path, as it runs
    // after this call has returned.
    Action<const LevelReply&> OnReply(const std::string& path) {
        currentPath = path;
        return [this, path](const LevelReply& reply) {
            heard.push_back(Format("callback {0} {1}, {2}", reply.level_id, reply.name, StateOf(path)));
        };
    }

    Action<const std::string&> OnFail() {
        return [this](const std::string& error) { heard.push_back("fail: " + error); };
    }

    // The tests rely on three frames being enough to take a loopback request from its start to its
    // last callback, so that one request ends before the next begins.
    void Start(Routine routine) {
        CoroutineMgr::Instance().StartCoroutine(EWorkType::Net, std::move(routine));
        RunFrames(3);
    }

    void Get(const std::string& path) { Start(NetTools::HttpGetConnect<LevelReply>(path, OnReply(path), OnFail())); }
    void GetEx(const std::string& path) {
        Start(NetTools::HttpGetConnectEx<LevelReply>(path, OnReply(path), OnFail()));
    }

    std::vector<std::string> heard;

    /// The path whose state the listeners report.
    std::string currentPath;
};

} // namespace

TEST_F(NetToolsTest, APlainReplyReachesTheCallbackThenTheTrackerThenTheListeners) {
    NetProtocolTracker& tracker = NetProtocolTracker::Instance();
    // Started directly and not through Start, which would run frames: the checks up to RunFrames
    // need the request to be still open.
    CoroutineMgr::Instance().StartCoroutine(
        EWorkType::Net, NetTools::HttpGetConnect<LevelReply>("/plain", OnReply("/plain"), OnFail()));
    EXPECT_FALSE(tracker.IsThroughedProtocol({"/plain"}));
    // Paths that were never asked for do not hold anything back, and neither does an empty list;
    // "/plain" does so until its reply is in.
    EXPECT_TRUE(tracker.IsThroughedProtocol({"/never", "/asked"}));
    EXPECT_TRUE(tracker.IsThroughedProtocol({}));
    EXPECT_EQ(log.Count("_url:" + server.Url("/plain")), 1);
    RunFrames(3);

    EXPECT_THAT(heard, testing::ElementsAre("callback 3 fox, Requesting", "broadcast 3, ResponseOk"));
    EXPECT_TRUE(tracker.IsThroughedProtocol({"/plain"}));
    EXPECT_EQ(tracker.GetProtocol("/plain")->callCount, 1);
    EXPECT_EQ(tracker.GetProtocol("/plain")->type, EProtocolType::Post);
}

TEST_F(NetToolsTest, AnEnvelopeSucceedsOnlyWithTheStatus200AsNumberOrText) {
    std::vector<std::string> errors;
    EventManager::OnNetProtocolError.AddEventListener(
        [&](const std::string& path, int status, const std::string& message) {
            errors.push_back(Format("{0} {1} {2}", path, status, message));
        });
    GetEx("/status/number");
    GetEx("/status/text");
    // A status other than 200 goes to the error event with path, number and message. Neither the
    // callback nor the failure action is called, so the list holds only the entries of the two
    // good replies.
    Start(NetTools::HttpPostConnectEx<LevelReply>("/status/201", "{}", OnReply("/status/201"), OnFail()));
    GetEx("/status/201");

    // A null member keeps its default, and the broadcast goes to the listeners of the record type alone.
    EXPECT_THAT(heard, testing::ElementsAre("callback 4 none, Requesting", "broadcast 4, ResponseOk",
                                            "callback 5 none, Requesting", "broadcast 5, ResponseOk"));
    EXPECT_THAT(errors, testing::ElementsAre("/status/201 201 busy", "/status/201 201 busy"));
    EXPECT_EQ(StateOf("/status/201"), "ResponseFail");
    EXPECT_EQ(log.TakeErrors("协议接口:/status/201 错误!"), 1);
}

TEST_F(NetToolsTest, AnEmptyBodyCallsTheFailureWithAnEmptyTextAndLeavesThePathRequesting) {
    Get("/empty");
    GetEx("/empty");
    // An empty body is not reported as unreadable JSON, which would give a text beginning with
    // "the reply", as for "/garbage".
    EXPECT_THAT(heard, testing::ElementsAre("fail: ", "fail: "));
    EXPECT_EQ(StateOf("/empty"), "Requesting");
}

TEST_F(NetToolsTest, AnUnreadableReplyFailsThePathAndSaysWhy) {
    // The reason depends on the reader as well as on the body: [1,2] is valid JSON, but the plain
    // reader finds that it does not fit the record, while the envelope reader wants an object. In
    // the same way "/plain" is a good record but no envelope.
    const struct {
        std::string path;
        bool isEnvelope;
        std::string reason;
    } cases[] = {
        {"/garbage", false, "not JSON"},   {"/garbage", true, "not JSON"},       {"/misfit", false, "does not fit"},
        {"/list", false, "does not fit"},  {"/list", true, "not a JSON object"}, {"/no-status", true, "no \"status\""},
        {"/no-data", true, "no \"data\""}, {"/plain", true, "no \"status\""},
    };
    for (const auto& [path, isEnvelope, reason] : cases) {
        heard.clear();
        isEnvelope ? GetEx(path) : Get(path);
        // A wrong count ends the test here, before heard[0] is read from a list that may be empty.
        ASSERT_EQ(heard.size(), 1) << path;
        EXPECT_THAT(heard[0], testing::AllOf(testing::StartsWith("fail: the reply"), testing::HasSubstr(reason)))
            << path;
        EXPECT_EQ(StateOf(path), "ResponseFail") << path;
    }
}

TEST_F(NetToolsTest, AFailedExchangeFailsThePathWithTheClientsText) {
    Get("/missing");
    GetEx("/missing");
    ASSERT_EQ(heard.size(), 2);
    EXPECT_THAT(heard[0], testing::AllOf(testing::StartsWith("fail: "), testing::HasSubstr("404")));
    EXPECT_EQ(heard[1], heard[0]);
    EXPECT_EQ(StateOf("/missing"), "ResponseFail");
    EXPECT_EQ(log.Count("连接失败:/missing"), 2);
    EXPECT_EQ(log.TakeErrors("连接失败:/missing error:"), 1);

    // A server that the client must not trust: one signed by an unknown authority, one for another host name.
    for (const char* certificate : {"rogue", "elsewhere"}) {
        TestHttpsServer& impostor =
            impostors.emplace_back(certificates.Certificate(certificate), certificates.Key(certificate));
        // The impostor has a well-formed answer ready, so a client that accepted it would show up
        // as a callback with level 9 and not as a failure.
        impostor.routes.Get("/plain", [](const httplib::Request&, httplib::Response& reply) {
            reply.set_content(R"({"level_id":9})", "application/json");
        });
        impostor.Start();
        Settings::Instance().backend.production_host = impostor.Url("").substr(NetTools::HTTP.size());
        heard.clear();
        Get("/plain");
        ASSERT_EQ(heard.size(), 1) << certificate;
        EXPECT_THAT(heard[0], testing::StartsWith("fail: ")) << certificate;
        // The wording is left open, but the text must be longer than the bare prefix, so some
        // reason has to be given.
        EXPECT_GT(heard[0].size(), std::string("fail: ").size()) << certificate;
        EXPECT_EQ(StateOf("/plain"), "ResponseFail") << certificate;
    }
}

TEST_F(NetToolsTest, ARequestTimesOutAfterTenSecondsOfEngineTime) {
    HttpsClient::Get().SetSettleLimit(0.001);
    CoroutineMgr::Instance().StartCoroutine(EWorkType::Net,
                                            NetTools::HttpGetConnect<LevelReply>("/slow", OnReply("/slow"), OnFail()));
    // The limit is 10 s: nothing has happened at 9.9 s, and the next 0.2 s lead to 10.1 s, just
    // past it. The gate stays shut meanwhile, so no reply can come first.
    engine.RunFor(9.9);
    EXPECT_TRUE(heard.empty());
    EXPECT_EQ(StateOf("/slow"), "Requesting");
    engine.RunFor(0.2);
    EXPECT_THAT(heard, testing::ElementsAre("fail: no answer within 10 s"));
    EXPECT_EQ(StateOf("/slow"), "ResponseFail");
    slow.Open();
}

TEST_F(NetToolsTest, PostsTheRecordAsJsonAndHidesSecretsInTheLog) {
    NetTools::httpHeaderDic = {{"Content-Type", "application/json"}, {"userId", "1000001"}};
    // The server echoes the request, so the reply holds level 8 and an extra "st" that the reply
    // record ignores, and the name stays "none". The query is part of the tracked path, so the
    // state is asked for with it.
    Start(NetTools::HttpPostConnect<LevelRequest, LevelReply>("/echo?token=abc123", {.level_id = 8, .st = "s3cr3t"},
                                                              OnReply("/echo?token=abc123"), OnFail()));
    // Masking touches the log alone; the server receives the real value.
    EXPECT_EQ(lastBody, R"({"level_id":8,"st":"s3cr3t"})");
    EXPECT_THAT(heard, testing::ElementsAre("callback 8 none, Requesting", "broadcast 8, ResponseOk"));
    EXPECT_EQ(log.Count("_url:  " + server.Url("/echo?token=***")), 1);

    Get("/secret");
    EXPECT_EQ(log.Count(R"(接受内容：{"level_id":7,"st":"***","access_token":"***"}发接受类型：/secret)"), 1);
    // These three counts cover the value sent in the body and returned by "/secret", the token in
    // the query and the access token in the reply.
    EXPECT_EQ(log.Count("s3cr3t"), 0);
    EXPECT_EQ(log.Count("abc123"), 0);
    EXPECT_EQ(log.Count("t0k3n"), 0);
}

TEST_F(NetToolsTest, TheDebugSettingChoosesTheStagingHost) {
    Settings& settings = Settings::Instance();
    // No request is sent here, so the host names need not lead anywhere. The flag alone switches
    // between them.
    settings.backend = {.production_host = "live.example:8443", .staging_host = "staging.example"};
    EXPECT_EQ(NetTools::uri(), "live.example:8443");
    settings.debug = true;
    EXPECT_EQ(NetTools::uri(), "staging.example");
}

TEST_F(NetToolsTest, TheOfficerTableIsAskedForByNameAndOnlyLogged) {
    DataManager::Instance().GetGameConfig();
    // The routine is already in its group before any frame has run.
    EXPECT_EQ(CoroutineMgr::Instance().Groups().at(EWorkType::Net).size(), 1);
    RunFrames(3);
    EXPECT_EQ(lastBody, R"({"table_name":"OfficerConfig"})");
    EXPECT_EQ(log.Count("获取官职配置表"), 1);
    EXPECT_EQ(StateOf(std::string(NetConst::GAME_CONFIG)), "ResponseOk");
}
