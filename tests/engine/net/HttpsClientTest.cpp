/*
 * Runs an HTTPS client against local TLS servers and checks what arrives on both sides. Servers
 * keeps the certificates and the running servers; its reply gate and request counter are shared
 * between the test thread and the server threads. The fixture makes the client trust one
 * authority, Serve starts a server with a fixed set of routes, and Fetch sends a request and steps
 * frames until its handle is done. Outcomes are expected to arrive in a frame and not during the
 * send, so the tests run frames before they read a response.
 */
#include "engine/net/HttpsClient.h"

#include "engine/net/CertificateStore.h"
#include "engine/net/ClientCertificate.h"
#include "engine/scene/Time.h"
#include "tests/engine/net/RawTlsServer.h"
#include "tests/engine/net/ReplyGate.h"
#include "tests/engine/net/TestCertificates.h"
#include "tests/engine/net/TestHttpsServer.h"
#include "tests/support/EngineTest.h"

#include <atomic>
#include <deque>

namespace {

/// Built before the engine and torn down after it, so that the servers stop with no connection open.
struct Servers {
    /// Holds "/slow" back until the test lets it go.
    ReplyGate slow;
    // Declared before the servers, hence destroyed after them: the certificate files outlast every
    // server that was started from them.
    TestCertificates certificates;
    // A deque leaves its elements where they are when it grows at the end, so the references that
    // Serve and the tests hold stay valid while further servers are added. The servers could not
    // be moved anyway, since each runs a thread on its own address.
    std::deque<TestHttpsServer> servers;
    std::deque<RawTlsServer> rawServers;
    // Atomic because the servers' threads count up while the test thread reads.
    std::atomic<int> requestCount = 0;

    // This body runs before the members are destroyed. A test that ends early at a failed
    // assertion may leave a reply held, and the server's destructor would then wait for it without
    // end.
    ~Servers() { slow.Open(); }
};

/// Fetches from a routine, as the game's request layer does.
struct Fetcher : Component {
    // Empty until the routine has got past its wait, so a comparison with a frame number also
    // fails if the routine never resumed.
    std::optional<int64_t> frame;
    std::string body;

    // The URL is taken by value because a coroutine keeps its own copy of such a parameter; a
    // reference to the caller's temporary could dangle once the calling expression has ended.
    Routine Fetch(std::string url) {
        const HttpHandle handle = HttpsClient::Get().Send({.url = url});
        co_await WaitFor(handle);
        frame = Time::Get().FrameCount();
        body = handle.Response().body;
    }
};

// The order of the bases matters: Servers is constructed first and destroyed last, with the
// engine's lifetime inside it.
class HttpsClientTest : public Servers, public EngineTest {
protected:
    // The "stranger" authority is not passed here, which is what makes the "rogue" certificate
    // fail later.
    HttpsClientTest() { HttpsClient::Get().TrustAuthorities(certificates.Authority()); }

    // Starts one more server with the full set of routes. The certificate name picks the file pair
    // from TestCertificates; an empty authority path means that the server asks for no client
    // certificate.
    TestHttpsServer& Serve(std::string_view certificate = "local", bool demandsCertificate = false) {
        TestHttpsServer& server =
            servers.emplace_back(certificates.Certificate(certificate), certificates.Key(certificate),
                                 demandsCertificate ? certificates.Authority() : "");
        httplib::SSLServer& routes = server.routes;
        // Runs ahead of the routing for each request, so a path without a route counts too.
        // Unhandled tells httplib to go on to the routes.
        routes.set_pre_routing_handler([this](const httplib::Request&, httplib::Response&) {
            ++requestCount;
            return httplib::Server::HandlerResponse::Unhandled;
        });
        routes.Get("/hello",
                   [](const httplib::Request&, httplib::Response& reply) { reply.set_content("hi", "text/plain"); });
        // Replies with the client's own port. Two equal replies show that both requests came over
        // one connection, as a second connection open beside the first would have another port.
        routes.Get("/port", [](const httplib::Request& request, httplib::Response& reply) {
            reply.set_content(std::to_string(request.remote_port), "text/plain");
        });
        routes.Get("/missing", [](const httplib::Request&, httplib::Response& reply) {
            reply.status = 404;
            reply.set_content("no such page", "text/plain");
        });
        routes.Get("/empty", [](const httplib::Request&, httplib::Response& reply) { reply.status = 200; });
        // One byte over the client's limit, the smallest body that must be refused.
        routes.Get("/huge", [](const httplib::Request&, httplib::Response& reply) {
            reply.set_content(std::string(longestHttpReply + 1, 'x'), "text/plain");
        });
        routes.Get("/who", [](const httplib::Request& request, httplib::Response& reply) {
            reply.set_content(TestHttpsServer::ClientName(request), "text/plain");
        });
        // Blocks the server's thread in the gate, so the request stays in flight until a test
        // opens it.
        routes.Get("/slow", [this](const httplib::Request&, httplib::Response& reply) {
            slow.Wait();
            reply.set_content("late", "text/plain");
        });
        // Last, because the routes have to be in place before the server's thread begins to serve.
        server.Start();
        return server;
    }

    /// Sends, then runs frames until the outcome has arrived.
    HttpResponse Fetch(HttpRequest request) {
        const HttpHandle handle = HttpsClient::Get().Send(std::move(request));
        EXPECT_FALSE(handle.IsDone()) << "an outcome must wait for a frame";
        // The bound of 60 frames turns an answer that never comes into a failed expectation
        // instead of an endless loop.
        for (int frame = 0; frame < 60 && !handle.IsDone(); ++frame)
            RunFrames(1);
        // An EXPECT, since the ASSERT macros return without a value and cannot stand in a function
        // that returns one.
        EXPECT_TRUE(handle.IsDone());
        return handle.Response();
    }

    HttpResponse Get(const std::string& url) { return Fetch({.url = url}); }
};

TEST_F(HttpsClientTest, PostsTheBodyAndTheHeadersInTheOrderGiven) {
    // Zeta stands before Alpha so that a client that sorted the reply's headers would be noticed.
    // The length of 2 matches the body "ok".
    const std::string reply =
        "HTTP/1.1 200 OK\r\nContent-Length: 2\r\nConnection: close\r\nZeta: 1\r\nAlpha: 2\r\n\r\nok";
    const RawTlsServer& server =
        rawServers.emplace_back(certificates.Certificate("local"), certificates.Key("local"), reply);
    // Deliberately not in alphabetical order: "channel" comes last, so sorting would break the
    // check of positions below.
    const std::vector<HttpHeader> headers{{"Content-Type", "application/json"},
                                          {"productId", "7"},
                                          {"userId", "1000001"},
                                          {"versions", "1.0.0"},
                                          {"channel", "test"}};
    const std::string body = R"({"level_id":3,"name":"fox"})";

    const HttpResponse response =
        Fetch({.method = HttpMethod::Post, .url = server.Url("/murn_toka/post"), .headers = headers, .body = body});

    ASSERT_TRUE(response.IsSuccess()) << response.message;
    EXPECT_EQ(response.body, "ok");
    const std::vector<HttpHeader> expectedReplyHeaders{
        {"Content-Length", "2"}, {"Connection", "close"}, {"Zeta", "1"}, {"Alpha", "2"}};
    EXPECT_EQ(response.headers, expectedReplyHeaders);
    // Complete by now: the server stores the request before it writes its reply, and the reply has
    // arrived.
    const std::string received = server.Received();
    EXPECT_TRUE(received.starts_with("POST /murn_toka/post HTTP/1.1\r\n")) << received;
    size_t previous = 0;
    for (const HttpHeader& header : headers) {
        // The line breaks on both sides make this match a whole header line, not a part of a
        // longer name or value. The request line comes first, so even the first header is found
        // beyond position 0.
        const size_t at = received.find("\r\n" + header.name + ": " + header.value + "\r\n");
        ASSERT_NE(at, std::string::npos) << header.name;
        EXPECT_GT(at, previous) << header.name << " is out of order";
        previous = at;
    }
    // The inner search finds the first Content-Type and the outer one starts a character later;
    // finding nothing means that the client added no second one of its own.
    EXPECT_EQ(received.find("Content-Type", received.find("Content-Type") + 1), std::string::npos);
    // With an Expect header a client may hold its body back for an interim reply, which the raw
    // server does not give.
    EXPECT_EQ(received.find("Expect"), std::string::npos);
    EXPECT_TRUE(received.ends_with("\r\n\r\n" + body));
}

TEST_F(HttpsClientTest, ReusesTheConnectionAndSettlesBeforeTheNextFrame) {
    const TestHttpsServer& server = Serve();
    const HttpResponse first = Get(server.Url("/port"));
    const HttpResponse second = Get(server.Url("/port"));
    ASSERT_TRUE(first.IsSuccess()) << first.message;
    EXPECT_EQ(first.body, second.body);

    // A stepped frame waits for the answer, so a routine always resumes in the frame after it sent.
    const auto fetcher = SceneObject::Create("fetcher")->AddComponent<Fetcher>();
    // If the send happens in frame 10, the routine has to note 11. Three frames are run, so a
    // resumption that came one frame late would be recorded as 12 and fail the comparison.
    const int64_t sendingFrame = Time::Get().FrameCount();
    fetcher->StartRoutine(fetcher->Fetch(server.Url("/hello")));
    RunFrames(3);
    EXPECT_EQ(fetcher->frame, sendingFrame + 1);
    EXPECT_EQ(fetcher->body, "hi");

    // A reply without a body is a success and must not be taken for a missing answer.
    const HttpResponse empty = Get(server.Url("/empty"));
    EXPECT_TRUE(empty.IsSuccess()) << empty.message;
    EXPECT_EQ(empty.status, 200);
    EXPECT_EQ(empty.body, "");
}

TEST_F(HttpsClientTest, ReportsEachKindOfFailure) {
    struct Case {
        std::string_view certificate;
        std::string_view path;
        HttpFailure failure;
        // Stays 0 where the handshake fails, as no HTTP reply was read. The oversized reply keeps
        // its 200 but loses its body.
        int status;
        std::string_view body;
    };
    const Case cases[] = {
        {"local", "/missing", HttpFailure::Status, 404, "no such page"},
        {"rogue", "/hello", HttpFailure::Certificate, 0, ""},
        {"elsewhere", "/hello", HttpFailure::Certificate, 0, ""},
        {"local", "/huge", HttpFailure::TooLarge, 200, ""},
    };
    // Each case starts a server of its own, which runs on until the fixture is destroyed. "rogue"
    // has the right host name but an untrusted signer, "elsewhere" a trusted signer but the wrong
    // host name.
    for (const Case& test : cases) {
        SCOPED_TRACE(Format("{0} {1}", test.certificate, test.path));
        const HttpResponse response = Get(Serve(test.certificate).Url(test.path));
        EXPECT_EQ(response.failure, test.failure) << response.message;
        EXPECT_EQ(response.status, test.status);
        EXPECT_EQ(response.body, test.body);
        EXPECT_FALSE(response.message.empty());
    }
    // Port 1 on loopback has nobody listening.
    const HttpResponse refused = Get("https://127.0.0.1:1/hello");
    EXPECT_EQ(refused.failure, HttpFailure::Connection) << refused.message;
}

TEST_F(HttpsClientTest, RefusesAHeaderWithALineBreakWithoutSendingAnything) {
    const TestHttpsServer& server = Serve();
    std::vector<HttpResponse> outcomes;
    // One header has its break in the value, where it would add an X-Admin line to the request;
    // the other has a bare line feed in the name. The harmless "channel" in front shows that one
    // bad header refuses the whole request.
    for (const HttpHeader& header : {HttpHeader{"userId", "1\r\nX-Admin: yes"}, HttpHeader{"user\nId", "1"}})
        HttpsClient::Get().Send({.url = server.Url("/hello"), .headers = {{"channel", "a"}, header}},
                                [&](const HttpResponse& response) { outcomes.push_back(response); });
    EXPECT_TRUE(outcomes.empty()) << "an outcome waits for a frame, also a refusal";
    RunFrames(2);
    // Asserted before the loop, which would pass without checking anything if no outcome had come.
    ASSERT_EQ(outcomes.size(), 2u);
    for (const HttpResponse& response : outcomes) {
        EXPECT_EQ(response.failure, HttpFailure::Refused);
        EXPECT_THAT(response.message, testing::HasSubstr("line break"));
    }
    // The count rises ahead of the routing, so 0 means that no request got as far as the server's
    // handlers.
    EXPECT_EQ(requestCount, 0);
}

TEST_F(HttpsClientTest, TimesOutOnTheEnginesClock) {
    // A stepped frame waits for an answer, and none comes while the gate is shut, so the limit is
    // lowered before the 125 frames below.
    HttpsClient::Get().SetSettleLimit(0.05);
    const TestHttpsServer& server = Serve();
    const HttpHandle handle = HttpsClient::Get().Send({.url = server.Url("/slow"), .timeoutSeconds = 2});
    // The two steps lie on either side of 120 frames, which is 2 seconds at 60 frames a second:
    // 115 frames make about 1.92 seconds and 125 about 2.08.
    RunFrames(115);
    EXPECT_FALSE(handle.IsDone());
    RunFrames(10);
    ASSERT_TRUE(handle.IsDone());
    EXPECT_EQ(handle.Response().failure, HttpFailure::TimedOut);
    // The server's thread still waits in the gate. The destructor of Servers would open it as
    // well, but not before the engine is gone.
    slow.Open();
}

TEST_F(HttpsClientTest, PresentsAClientCertificateFromTheStore) {
    const TestHttpsServer& server = Serve("local", true);
    // The same server and path as in the successful request below, so the certificate is what
    // makes the difference.
    const HttpResponse without = Get(server.Url("/who"));
    EXPECT_FALSE(without.IsSuccess());

    EXPECT_THROW(ClientCertificate::Load(certificates.ClientFile(), "wrong"), CertificateError);
    const ClientCertificate loaded =
        ClientCertificate::Load(certificates.ClientFile(), TestCertificates::clientPassword);
    CertificateStore& store = CertificateStore::Get();
    store.Install(loaded);
    // Installing the same certificate twice must leave a single entry, which the list of
    // fingerprints shows.
    store.Install(loaded);
    EXPECT_EQ(store.Fingerprints(), std::vector{loaded.Fingerprint()});
    // Opened again from the store instead of using the loaded one, so the request proves that the
    // private key survives being stored.
    auto stored =
        std::make_shared<ClientCertificate>(store.Open(loaded.Fingerprint(), TestCertificates::clientPassword));

    const HttpResponse with = Fetch({.url = server.Url("/who"), .certificate = stored});
    ASSERT_TRUE(with.IsSuccess()) << with.message;
    // The common name that TestCertificates gives the client certificate, read back by the server
    // from the handshake.
    EXPECT_EQ(with.body, "Player One");
}

} // namespace
