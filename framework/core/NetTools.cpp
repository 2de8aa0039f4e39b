#include "framework/core/NetTools.h"

#include "engine/base/Log.h"
#include "framework/core/LogMask.h"
#include "framework/core/Settings.h"

namespace {

/// The text of a JSON value as the envelope compares it: a string as it stands, anything else as written.
std::string TextOf(const Json& value) {
    return value.IsString() ? value.AsString() : value.ToString();
}

const Json* FindPresent(const Json& object, std::string_view key) {
    const Json* value = object.Find(key);
    return value && !value->IsNull() ? value : nullptr;
}

} // namespace

bool NetTools::UsesStagingHost() {
    return Settings::Instance().debug;
}

std::string NetTools::uri() {
    const BackendSettings& backend = Settings::Instance().backend;
    return UsesStagingHost() ? backend.staging_host : backend.production_host;
}

bool NetTools::IsSuccess(const HttpResponse& request) {
    return request.message.empty();
}

void NetTools::SetHttpHeader(HttpRequest& request, const std::vector<HttpHeader>& map) {
    request.headers.insert(request.headers.end(), map.begin(), map.end());
}

HttpHandle NetTools::Send(HttpMethod method, const std::string& url, std::string body) {
    HttpRequest request{.method = method, .url = std::string(HTTP) + uri() + url};
    Log::Info(method == HttpMethod::Get ? "_url:{0}" : "_url:  {0}", LogMask::Hide(request.url));
    if (method == HttpMethod::Post)
        request.body = std::move(body);
    NetProtocolTracker::Instance().ProtocolRequest(url);
    request.timeoutSeconds = timeout;
    SetHttpHeader(request, httpHeaderDic);
    return HttpsClient::Get().Send(std::move(request));
}

std::optional<Json> NetTools::OpenPlain(const std::string& url, const HttpResponse& response,
                                        const Action<const std::string&>& FailAction) {
    if (!IsSuccess(response)) {
        NetProtocolTracker::Instance().ProtocolResponse(url, false);
        FailAction(response.message);
        Log::Info("连接失败:{0}", LogMask::Hide(url));
        return std::nullopt;
    }
    if (response.body.empty()) {
        FailAction(response.message);
        return std::nullopt;
    }
    Log::Info("接受内容：{0}发接受类型：{1}", LogMask::Hide(response.body), LogMask::Hide(url));
    try {
        return Json::Parse(response.body);
    } catch (const JsonError& error) {
        Reject(url, Format("the reply is not JSON: {0}", error.what()), FailAction);
        return std::nullopt;
    }
}

std::optional<Json> NetTools::OpenEnvelope(const std::string& url, const HttpResponse& response,
                                           const Action<const std::string&>& FailAction, HttpMethod method) {
    if (!IsSuccess(response)) {
        NetProtocolTracker::Instance().ProtocolResponse(url, false);
        FailAction(response.message);
        Log::Error("连接失败:{0} error:{1}", LogMask::Hide(url), LogMask::Hide(response.message));
        return std::nullopt;
    }
    if (response.body.empty()) {
        if (method == HttpMethod::Post)
            Log::Info("啥也没有");
        FailAction(response.message);
        return std::nullopt;
    }
    Log::Info("接受内容：{0}发接受类型：{1}", LogMask::Hide(response.body), LogMask::Hide(url));
    Json envelope;
    try {
        envelope = Json::Parse(response.body);
    } catch (const JsonError& error) {
        Reject(url, Format("the reply is not JSON: {0}", error.what()), FailAction);
        return std::nullopt;
    }
    const Json* status = envelope.IsObject() ? FindPresent(envelope, "status") : nullptr;
    if (!status) {
        Reject(url, envelope.IsObject() ? "the reply has no \"status\"" : "the reply is not a JSON object", FailAction);
        return std::nullopt;
    }
    if (const std::string statusText = TextOf(*status); statusText != "200") {
        NetProtocolTracker::Instance().ProtocolResponse(url, false);
        if (method == HttpMethod::Get)
            Log::Error("协议接口:{0} 错误!", LogMask::Hide(url));
        const Json* message = FindPresent(envelope, "message");
        EventManager::OnNetProtocolError.BroadcastMessage(url, ParseInt(statusText).value_or(0),
                                                          message ? TextOf(*message) : std::string());
        return std::nullopt;
    }
    const Json* data = envelope.Find("data");
    if (!data) {
        Reject(url, "the reply has no \"data\"", FailAction);
        return std::nullopt;
    }
    return *data;
}

void NetTools::Reject(const std::string& url, const std::string& reason, const Action<const std::string&>& FailAction) {
    NetProtocolTracker::Instance().ProtocolResponse(url, false);
    FailAction(reason);
    Log::Warning("Unreadable reply from {0}: {1}", LogMask::Hide(url), LogMask::Hide(reason));
}

std::string NetTools::Misfit(const JsonError& error) {
    return Format("the reply does not fit the record: {0}", error.what());
}
