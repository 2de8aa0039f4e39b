/*
 * Sends GET and POST requests and reduces every outcome to one code and one text. A call is first
 * reported to the protocol tracker, then built by CreateHttp from the current host, headers,
 * time-out and certificate, and handed to the engine by Start; Deliver later reports the result to
 * the tracker and calls the handler. A request takes these settings when it is made, so changing
 * the configuration affects only later calls.
 */
#include "framework/core/HttpClient.h"

#include "engine/base/Log.h"
#include "engine/net/CertificateStore.h"
#include "engine/net/ClientCertificate.h"
#include "engine/net/HttpsClient.h"
#include "framework/core/HttpConfig.h"
#include "framework/core/LogMask.h"
#include "framework/core/NetProtocolTracker.h"
#include "framework/core/NetTools.h"
#include "framework/core/Settings.h"

#include <system_error>

namespace {

constexpr std::string_view defaultCertificate = "./cl1.p12";

/// A reply arrived, whether or not its status counts as success.
bool IsAnswered(const HttpResponse& response) {
    // A status alone is not enough: an error reply such as 404 counts when it comes with
    // HttpFailure::Status, whereas a status that came with some other failure and no success is
    // treated as unanswered.
    return response.status != 0 && (response.IsSuccess() || response.failure == HttpFailure::Status);
}

} // namespace

void HttpClient::Init() {
    SingletonTemplate::Init();
    header.clear();
    uri = NetTools::uri();
}

void HttpClient::SetHttpHeader(const std::map<std::string, std::string>& map) {
    header.clear();
    for (const auto& [name, value] : map)
        header.push_back({name, value});
}

void HttpClient::SetConfig(const HttpConfig& config) {
    const HttpConfigScriptable& asset = config.config;
    if (!asset.uri.empty())
        uri = asset.uri;
    // The cast drops the fraction before scaling: 7.8 becomes 7 and then 7000 milliseconds, which
    // CreateHttp turns back into 7.0 seconds.
    timeOut = static_cast<int>(asset.httpTimeOut) * 1000;
    if (!asset.certificatePath.empty())
        KeepCertificate(asset.certificatePath, asset.password);
}

void HttpClient::InitCertificate() {
    const BackendSettings& backend = Settings::Instance().backend;
    const std::string path =
        backend.client_certificate.empty() ? std::string(defaultCertificate) : backend.client_certificate;
    KeepCertificate(path, backend.client_certificate_password);
}

void HttpClient::KeepCertificate(const std::string& path, const std::string& password) {
    try {
        // The certificate is held locally until the store has accepted it. If either step throws,
        // the assignment to cer is not reached and requests go on with the previous certificate,
        // or with none.
        auto loaded = std::make_shared<const ClientCertificate>(ClientCertificate::Load(path, password));
        CertificateStore::Get().Install(*loaded);
        cer = std::move(loaded);
    } catch (const CertificateError& error) {
        Log::Error("no client certificate: {0}", error.what());
    } catch (const std::system_error& error) {
        Log::Error("the client certificate \"{0}\" cannot be stored: {1}", path, error.what());
    }
}

HttpRequest HttpClient::CreateHttp(const std::string& name) const {
    // No separator is put between host and path, so the slash has to come with one of them.
    HttpRequest request{.url = httpTag + uri + name};
    Log::Info("path :{0}", LogMask::Hide(request.url));
    request.headers.push_back({"Content-Type", "application/json"});
    request.headers.insert(request.headers.end(), header.begin(), header.end());
    // Dividing by 1000.0 keeps fractions: 1500 gives 1.5 seconds, where integer division would
    // give 1.
    request.timeoutSeconds = timeOut / 1000.0;
    request.certificate = cer;
    return request;
}

void HttpClient::HttpGetAsync(std::string name, Action<HttpResult> onResponse) {
    // Deliver passes the same name to ProtocolResponse, so the tracker can match the answer to
    // this announcement.
    NetProtocolTracker::Instance().ProtocolRequest(name);
    Start(name, CreateHttp(name), std::move(onResponse));
}

void HttpClient::HttpPostAsync(std::string name, std::string request, Action<HttpResult> onResponse) {
    NetProtocolTracker::Instance().ProtocolRequest(name);
    HttpRequest post = CreateHttp(name);
    post.method = HttpMethod::Post;
    HttpRequestHandler(&post, std::move(request));
    Start(name, std::move(post), std::move(onResponse));
}

void HttpClient::HttpRequestHandler(HttpRequest* request, std::string content) {
    if (request)
        request->body = std::move(content);
}

std::string HttpClient::HttpResponseHandler(const HttpResponse& response) {
    return response.body;
}

// Name and handler are captured by copy because the reply arrives after this call has returned;
// Deliver is static, so the callback needs nothing from this object.
void HttpClient::Start(const std::string& name, HttpRequest request, Action<HttpResult> onResponse) const {
    // The engine delivers every outcome exactly once, on the main thread, and releases the connection itself.
    HttpsClient::Get().Send(std::move(request),
                            [name, onResponse](const HttpResponse& response) { Deliver(name, response, onResponse); });
}

void HttpClient::Deliver(const std::string& name, const HttpResponse& response, const Action<HttpResult>& onResponse) {
    NetProtocolTracker& tracker = NetProtocolTracker::Instance();
    // failedCode equals the real status 408, so the code alone does not tell a silent server from
    // one that answered 408. The text does: failure name and message here, "Request Timeout"
    // there.
    if (!IsAnswered(response)) {
        tracker.ProtocolResponse(name, false);
        onResponse(HttpResult{failedCode, Format("{0}: {1}", EnumName(response.failure), response.message)});
        return;
    }
    Log::Info("response.StatusCode :{0}", StatusName(response.status));
    // Only 200 hands over the body. A 201 goes to the tracker as failed and reaches the handler as
    // 201 with "Created".
    if (response.status != 200) {
        tracker.ProtocolResponse(name, false);
        onResponse(HttpResult{response.status, StatusName(response.status)});
        return;
    }
    std::string body = HttpResponseHandler(response);
    Log::Info("content :{0}", LogMask::Hide(body));
    tracker.ProtocolResponse(name, true);
    onResponse(HttpResult{200, std::move(body)});
}

std::string HttpClient::StatusName(int status) {
    static const std::map<int, std::string_view> phrases = {
        {100, "Continue"},
        {101, "Switching Protocols"},
        {200, "OK"},
        {201, "Created"},
        {202, "Accepted"},
        {203, "Non-Authoritative Information"},
        {204, "No Content"},
        {205, "Reset Content"},
        {206, "Partial Content"},
        {300, "Multiple Choices"},
        {301, "Moved Permanently"},
        {302, "Found"},
        {303, "See Other"},
        {304, "Not Modified"},
        {307, "Temporary Redirect"},
        {308, "Permanent Redirect"},
        {400, "Bad Request"},
        {401, "Unauthorized"},
        {403, "Forbidden"},
        {404, "Not Found"},
        {405, "Method Not Allowed"},
        {406, "Not Acceptable"},
        {408, "Request Timeout"},
        {409, "Conflict"},
        {410, "Gone"},
        {413, "Content Too Large"},
        {415, "Unsupported Media Type"},
        {422, "Unprocessable Content"},
        {429, "Too Many Requests"},
        {500, "Internal Server Error"},
        {501, "Not Implemented"},
        {502, "Bad Gateway"},
        {503, "Service Unavailable"},
        {504, "Gateway Timeout"},
    };
    const auto found = phrases.find(status);
    return found != phrases.end() ? std::string(found->second) : std::to_string(status);
}
