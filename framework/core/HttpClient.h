#pragma once

#include "engine/base/Action.h"
#include "engine/net/HttpRequest.h"
#include "framework/core/SingletonTemplate.h"

#include <map>
#include <memory>
#include <string>
#include <vector>

class ClientCertificate;
class HttpConfig;

/// The outcome of one request of `HttpClient`.
struct HttpResult {
    /// The server's status, or `HttpClient::failedCode` when no reply came.
    int resultCode = 0;

    /// The reply body with 200, the status's reason phrase with any other status, or what went wrong.
    std::string resultContent;

    bool operator==(const HttpResult&) const = default;
};

/// The framework's second HTTPS client, for callers outside the backend traffic: a request per call to
/// `httpTag` + `uri` + path, whose outcome reaches one callback as a code and a text. It shares the protocol
/// tracker with the main request layer and can present a client certificate. Servers are validated in the
/// normal way, which nothing turns off. Main thread only.
class HttpClient : public SingletonTemplate<HttpClient> {
public:
    /// The code of a request that got no reply: no connection, a time-out, a rejected certificate.
    static constexpr int failedCode = 408;

    /// The host, with its port when it has one; the backend host of the settings until `SetConfig`.
    std::string uri;
    std::string httpTag = "https://";

    /// Sent with every request made after they were set, after the content type.
    std::vector<HttpHeader> header;

    /// Presented by every request, when set, to a server that asks for a certificate.
    std::shared_ptr<const ClientCertificate> cer;

    /// The request time-out, in milliseconds of engine time.
    int timeOut = 5000;

    void Init() override;

    /// Replaces `header` by the pairs of the map, in the map's order.
    void SetHttpHeader(const std::map<std::string, std::string>& map);

    /// Takes host, time-out (whole seconds) and certificate from the configuration. An empty host keeps the
    /// current one. A certificate that cannot be opened or stored is logged and leaves `cer` as it was.
    void SetConfig(const HttpConfig& config);

    /// Loads the certificate file of the settings ("./cl1.p12" when none is set) with the password of the
    /// settings, keeps it in `cer` and installs it in the personal store, as `SetConfig` does.
    void InitCertificate();

    /// The request to the path, logged with its address: JSON content, `timeOut`, `header`, `cer`.
    HttpRequest CreateHttp(const std::string& name) const;

    /// Start the request and return at once. `onResponse` (may be empty) gets exactly one result, on the main
    /// thread during a later frame. Nothing is thrown and nothing is retried.
    void HttpGetAsync(std::string name, Action<HttpResult> onResponse);
    void HttpPostAsync(std::string name, std::string request, Action<HttpResult> onResponse);

    /// Makes `content` the request's body; nothing for no request.
    static void HttpRequestHandler(HttpRequest* request, std::string content);

    /// The whole reply body as text.
    static std::string HttpResponseHandler(const HttpResponse& response);

    /// The reason phrase of a status, such as "Not Found"; the number for one without a known phrase.
    static std::string StatusName(int status);

private:
    void Start(const std::string& name, HttpRequest request, Action<HttpResult> onResponse) const;
    void KeepCertificate(const std::string& path, const std::string& password);
    static void Deliver(const std::string& name, const HttpResponse& response, const Action<HttpResult>& onResponse);
};
