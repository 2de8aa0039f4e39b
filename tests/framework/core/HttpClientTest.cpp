/*
 * Sends HTTPS requests from HttpClient to servers on loopback and checks the result, the state
 * NetProtocolTracker holds for the path, and the log. The fixture points the settings at the open
 * server; a test that needs another host writes it into the client. Replies arrive through Collect
 * in results while Await, or the test itself, runs frames. Client, settings and tracker are
 * reached through shared instances, so what a test sets holds for its later requests.
 */
#include "framework/core/HttpClient.h"

#include "engine/net/CertificateStore.h"
#include "engine/net/ClientCertificate.h"
#include "engine/net/HttpsClient.h"
#include "framework/core/HttpConfig.h"
#include "framework/core/NetProtocolTracker.h"
#include "framework/core/NetTools.h"
#include "framework/core/Settings.h"
#include "tests/engine/net/ReplyGate.h"
#include "tests/engine/net/TestCertificates.h"
#include "tests/engine/net/TestHttpsServer.h"
#include "tests/support/EngineTest.h"

#include <filesystem>

namespace {

/// Two servers on loopback, one of which demands a client certificate. Built before the engine and torn down
/// after it, so that the servers stop with no connection open.
struct Servers {
    /// Holds "/slow" back until the test lets it go.
    ReplyGate slow;
    // Declared ahead of the servers, whose initialisers take certificates and keys from it.
    TestCertificates certificates;
    TestHttpsServer open{certificates.Certificate("local"), certificates.Key("local")};
    // The authority given as third argument is what makes this server demand a certificate of its
    // clients.
    TestHttpsServer guarded{certificates.Certificate("local"), certificates.Key("local"), certificates.Authority()};

    Servers() {
        open.routes.Get(
            "/hello", [](const httplib::Request&, httplib::Response& reply) { reply.set_content("hi", "text/plain"); });
        open.routes.Get("/empty", [](const httplib::Request&, httplib::Response& reply) { reply.status = 200; });
        open.routes.Get("/missing", [](const httplib::Request&, httplib::Response& reply) { reply.status = 404; });
        open.routes.Get("/created", [](const httplib::Request&, httplib::Response& reply) {
            reply.status = 201;
            reply.set_content("made", "text/plain");
        });
        open.routes.Post("/echo", [](const httplib::Request& request, httplib::Response& reply) {
            reply.set_content(request.get_header_value("Content-Type") + " " + request.body, "text/plain");
        });
        open.routes.Get("/headers", [](const httplib::Request& request, httplib::Response& reply) {
            // Only names with the x- prefix are listed, which keeps out headers such as Host and
            // lets a test compare the whole reply.
            std::string names;
            for (const auto& [name, value] : request.headers)
                if (name.starts_with("x-"))
                    names.append(name).append("=").append(value).append(";");
            reply.set_content(names, "text/plain");
        });
        open.routes.Get("/slow", [this](const httplib::Request&, httplib::Response& reply) {
            slow.Wait();
            reply.set_content("late", "text/plain");
        });
        guarded.routes.Get("/who", [](const httplib::Request& request, httplib::Response& reply) {
            reply.set_content(TestHttpsServer::ClientName(request), "text/plain");
        });
        open.Start();
        guarded.Start();
    }

    // Lets go a handler still waiting in /slow before the members are destroyed; otherwise
    // stopping the server could wait on it without end.
    ~Servers() { slow.Open(); }
};

// Cuts off the eight characters of the scheme, because the client's uri holds host and port alone,
// as in "localhost:1".
std::string HostOf(const TestHttpsServer& server) {
    return server.Url("").substr(std::string_view("https://").size());
}

// The order of the bases gives the servers their longer life: bases are built from left to right
// and destroyed in reverse.
class HttpClientTest : public Servers, public EngineTest {
protected:
    HttpClientTest() {
        // Without this the client would not accept the servers' certificates, which come from a
        // test authority.
        HttpsClient::Get().TrustAuthorities(certificates.Authority());
        // Set before a test first calls Client(), whose uri then starts out as this host.
        Settings::Instance().backend.production_host = HostOf(open);
    }

    static std::string StateOf(const std::string& path) {
        const NetProtocol* protocol = NetProtocolTracker::Instance().GetProtocol(path);
        return protocol ? std::string(EnumName(protocol->state)) : "absent";
    }

    /// Runs frames until the one result has arrived; a second result would be heard too.
    std::vector<HttpResult> Await(int frames = 60) {
        // The loop ends at once if results already holds something, so a test clears the list
        // before it sends another request. When nothing arrives in time, the returned list is
        // empty.
        for (int frame = 0; frame < frames && results.empty(); ++frame)
            RunFrames(1);
        RunFrames(2);
        return results;
    }

    Action<HttpResult> Collect() {
        return [this](HttpResult result) { results.push_back(std::move(result)); };
    }

    static HttpClient& Client() { return HttpClient::Instance(); }
    std::vector<HttpResult> results;
};

} // namespace

TEST_F(HttpClientTest, GivesTheBodyOnSuccessAndTheReasonPhraseForAnyOtherStatus) {
    struct Case {
        std::string path;
        std::optional<std::string> post;
        HttpResult expected;
        std::string state;
    };
    // A 201 is marked as failed and gives the phrase "Created" in place of the body "made".
    const Case cases[] = {
        {"/hello", std::nullopt, {200, "hi"}, "ResponseOk"},
        {"/empty", std::nullopt, {200, ""}, "ResponseOk"},
        {"/echo", R"({"level":3})", {200, R"(application/json {"level":3})"}, "ResponseOk"},
        {"/created", std::nullopt, {201, "Created"}, "ResponseFail"},
        {"/missing", std::nullopt, {404, "Not Found"}, "ResponseFail"},
    };
    for (const Case& c : cases) {
        results.clear();
        if (c.post)
            Client().HttpPostAsync(c.path, *c.post, Collect());
        else
            Client().HttpGetAsync(c.path, Collect());
        // The path is tracked from within the call, before any frame has run.
        EXPECT_EQ(StateOf(c.path), "Requesting") << c.path;
        EXPECT_THAT(Await(), testing::ElementsAre(c.expected)) << c.path;
        EXPECT_EQ(StateOf(c.path), c.state) << c.path;
    }
    EXPECT_EQ(log.Count("path :" + open.Url("/hello")), 1);
    // Three of the five cases answer 200. The counts are taken before /hello is requested again
    // below, which would raise them.
    EXPECT_EQ(log.Count("response.StatusCode :OK"), 3);
    EXPECT_EQ(log.Count("content :hi"), 1);
    EXPECT_EQ(log.Count("response.StatusCode :Not Found"), 1);

    // An empty callback is skipped and the tracker still hears of the outcome.
    Client().HttpGetAsync("/hello", {});
    RunFrames(5);
    EXPECT_EQ(StateOf("/hello"), "ResponseOk");
}

TEST_F(HttpClientTest, EveryRequestCarriesTheHeadersSetLast) {
    Client().SetHttpHeader({{"x-b", "2"}, {"x-a", "1"}, {"x-c", "3"}});
    // Replaces the earlier three headers; were they merged, x-a, x-b and x-c would be in the reply
    // too.
    Client().SetHttpHeader({{"x-two", "2"}, {"x-one", "1"}});
    // The second round shows that a request does not use the headers up.
    for (int request = 0; request < 2; ++request) {
        results.clear();
        Client().HttpGetAsync("/headers", Collect());
        EXPECT_THAT(Await(), testing::ElementsAre(HttpResult{200, "x-one=1;x-two=2;"}));
    }
}

TEST_F(HttpClientTest, FailuresGive408AndMarkThePathFailed) {
    // Nothing is expected to listen on port 1, so the connection fails.
    Client().uri = "localhost:1";
    Client().HttpGetAsync("/hello", Collect());
    const std::vector<HttpResult> refused = Await();
    ASSERT_EQ(refused.size(), 1u);
    EXPECT_EQ(refused[0].resultCode, HttpClient::failedCode);
    EXPECT_THAT(refused[0].resultContent, testing::StartsWith("Connection: "));
    EXPECT_EQ(StateOf("/hello"), "ResponseFail");
}

TEST_F(HttpClientTest, TimesOutAfterTheWholeSecondsOfItsConfigurationOnTheEnginesClock) {
    HttpsClient::Get().SetSettleLimit(0.05);
    HttpConfig& config = HttpConfig::Instance();
    // Cut to whole seconds, 2.5 gives 2, which the client holds as 2000 milliseconds.
    config.config.httpTimeOut = 2.5;
    Client().SetConfig(config);
    EXPECT_EQ(Client().timeOut, 2000);
    EXPECT_EQ(Client().uri, HostOf(open)) << "an empty host in the configuration keeps the current one";

    Client().HttpGetAsync("/slow", Collect());
    // At 60 frames a second, 115 frames are about 1.92 seconds, short of the limit, and ten more
    // make about 2.08, just past it. The server holds its reply back all the while, so the result
    // can only be the time-out.
    RunFrames(115);
    EXPECT_TRUE(results.empty());
    RunFrames(10);
    ASSERT_EQ(results.size(), 1u);
    EXPECT_EQ(results[0].resultCode, HttpClient::failedCode);
    EXPECT_THAT(results[0].resultContent, testing::StartsWith("TimedOut: "));
    EXPECT_EQ(StateOf("/slow"), "ResponseFail");
    slow.Open();
}

TEST_F(HttpClientTest, PresentsTheCertificateOfTheSettingsToAServerThatDemandsOne) {
    Client().uri = HostOf(guarded);
    Client().HttpGetAsync("/who", Collect());
    const std::vector<HttpResult> without = Await();
    ASSERT_EQ(without.size(), 1u);
    EXPECT_EQ(without[0].resultCode, HttpClient::failedCode);

    BackendSettings& backend = Settings::Instance().backend;
    backend.client_certificate = certificates.ClientFile();
    backend.client_certificate_password = "wrong";
    Client().InitCertificate();
    EXPECT_EQ(log.TakeErrors("does not open the certificate file"), 1);
    // A password that does not open the file leaves the client without a certificate.
    EXPECT_FALSE(Client().cer);

    // A store folder that others can read is closed to them when the certificate goes in.
    std::filesystem::create_directories(folder / "data/certificates");
    std::filesystem::permissions(folder / "data/certificates", std::filesystem::perms::owner_all |
                                                                   std::filesystem::perms::group_read |
                                                                   std::filesystem::perms::others_read);
    backend.client_certificate_password = TestCertificates::clientPassword;
    Client().InitCertificate();
    Client().InitCertificate();
    ASSERT_TRUE(Client().cer);
    // Two calls with the same certificate leave a single entry in the store.
    EXPECT_EQ(CertificateStore::Get().Fingerprints(), std::vector{Client().cer->Fingerprint()});
    const auto store = std::filesystem::status(folder / "data/certificates").permissions();
    EXPECT_EQ(store & std::filesystem::perms::all, std::filesystem::perms::owner_all);

    results.clear();
    Client().HttpGetAsync("/who", Collect());
    EXPECT_THAT(Await(), testing::ElementsAre(HttpResult{200, "Player One"}));
    // Counted last, so that it covers the loading of the certificate as well as the requests.
    EXPECT_EQ(log.Count(TestCertificates::clientPassword), 0);
}

TEST_F(HttpClientTest, TheConfigurationTakesItsPasswordFromTheSettingsOnly) {
    Settings::Instance().backend.client_certificate_password = "from settings";
    const HttpConfigScriptable& config = HttpConfig::Instance().config;
    EXPECT_EQ(config.password, "from settings");
    EXPECT_EQ(config.httpTimeOut, 5);
    // Strict reading throws on a configuration text that carries a password of its own.
    EXPECT_THROW(
        FromJson<HttpConfigScriptable>(Json::Parse(R"({"uri":"h","password":"built in"})"), {.isStrict = true}),
        JsonError);
}
