#pragma once

#include "engine/base/Fields.h"
#include "engine/net/HttpsClient.h"
#include "engine/scene/Routine.h"
#include "framework/core/EventManager.h"
#include "framework/core/NetProtocolTracker.h"

#include <optional>
#include <string>
#include <vector>

/// The one road to the backend: one HTTPS request per call to "https://" + `uri()` + path, with the reply decoded
/// into a record. On success the request's own callback runs first, then the protocol tracker hears of it, then
/// every listener of the record type (`EventManager::SprotoBroadcastMessage`). Either callback may be empty.
///
/// Each request operation builds a routine and does not start it; the caller starts it, as a rule on
/// `CoroutineMgr` in group `Net`, and it runs at once up to the sending. The plain forms read the whole body as
/// the record. The envelope forms (`...Ex`) read an object of "status", "message" and "data": only a status whose
/// text is "200" counts, and another status calls neither callback but `EventManager::OnNetProtocolError`.
///
/// A failed exchange (no connection, time-out, rejected certificate, error status) marks the path failed and
/// calls `FailAction` with the client's error text. An empty body calls `FailAction` with an empty text and
/// leaves the path requesting. A reply that is not JSON, lacks the envelope's keys or does not fit the record
/// marks the path failed and calls `FailAction` with a text that says why; nothing is broadcast. A JSON null
/// leaves the record, or the member, at its default. Main thread only.
class NetTools {
public:
    /// The request time-out, in seconds of engine time.
    static constexpr int timeout = 10;
    static constexpr std::string_view HTTP = "https://";

    /// The headers of every request, sent in this order. A request reads them when it is sent.
    static inline std::vector<HttpHeader> httpHeaderDic;

    /// Whether requests go to the staging host instead of the production one: the start-up object's debug flag,
    /// which the setting "debug" gives.
    static bool UsesStagingHost();

    /// The backend host, with its port when it has one.
    static std::string uri();

    template <class T>
    static Routine HttpGetConnect(std::string url, Action<const T&> callback, Action<const std::string&> FailAction) {
        const HttpHandle handle = Send(HttpMethod::Get, url, {});
        co_await WaitFor(handle);
        ReadPlain<T>(url, handle.Response(), callback, FailAction);
    }

    /// Posts `postJson` as it stands; its content type comes from the headers.
    template <class T>
    static Routine HttpPostConnect(std::string url, std::string postJson, Action<const T&> callback,
                                   Action<const std::string&> FailAction) {
        const HttpHandle handle = Send(HttpMethod::Post, url, postJson);
        co_await WaitFor(handle);
        ReadPlain<T>(url, handle.Response(), callback, FailAction);
    }

    /// Posts the JSON form of the record: every field, in declaration order.
    template <class T1, class T2>
    static Routine HttpPostConnect(std::string url, T1 postJson, Action<const T2&> callback,
                                   Action<const std::string&> failAction) {
        const HttpHandle handle = Send(HttpMethod::Post, url, ToJson(postJson).ToString());
        co_await WaitFor(handle);
        ReadPlain<T2>(url, handle.Response(), callback, failAction);
    }

    template <class T>
    static Routine HttpGetConnectEx(std::string url, Action<const T&> callback, Action<const std::string&> FailAction) {
        const HttpHandle handle = Send(HttpMethod::Get, url, {});
        co_await WaitFor(handle);
        ReadEnvelope<T>(url, handle.Response(), callback, FailAction, HttpMethod::Get);
    }

    template <class T>
    static Routine HttpPostConnectEx(std::string url, std::string postJson, Action<const T&> callback,
                                     Action<const std::string&> FailAction) {
        const HttpHandle handle = Send(HttpMethod::Post, url, postJson);
        co_await WaitFor(handle);
        ReadEnvelope<T>(url, handle.Response(), callback, FailAction, HttpMethod::Post);
    }

    template <class T1, class T2>
    static Routine HttpPostConnectEx(std::string url, T1 postJson, Action<const T2&> callback,
                                     Action<const std::string&> failAction) {
        const HttpHandle handle = Send(HttpMethod::Post, url, ToJson(postJson).ToString());
        co_await WaitFor(handle);
        ReadEnvelope<T2>(url, handle.Response(), callback, failAction, HttpMethod::Post);
    }

    /// True when the exchange's error text is empty.
    static bool IsSuccess(const HttpResponse& request);

    /// Appends every entry as a header, in order.
    static void SetHttpHeader(HttpRequest& request, const std::vector<HttpHeader>& map);

private:
    /// Logs the address, marks the path requesting and sends.
    static HttpHandle Send(HttpMethod method, const std::string& url, std::string body);

    /// The JSON of a plain reply; none when the reply has been dealt with as a failure.
    static std::optional<Json> OpenPlain(const std::string& url, const HttpResponse& response,
                                         const Action<const std::string&>& FailAction);

    /// The "data" of an envelope whose status is "200"; none when the reply has been dealt with otherwise.
    static std::optional<Json> OpenEnvelope(const std::string& url, const HttpResponse& response,
                                            const Action<const std::string&>& FailAction, HttpMethod method);

    /// A reply that cannot be read: the path fails and `FailAction` hears why.
    static void Reject(const std::string& url, const std::string& reason, const Action<const std::string&>& FailAction);

    template <class T>
    static void ReadPlain(const std::string& url, const HttpResponse& response, const Action<const T&>& callback,
                          const Action<const std::string&>& FailAction) {
        if (const std::optional<Json> json = OpenPlain(url, response, FailAction))
            Deliver<T>(url, *json, callback, FailAction);
    }

    template <class T>
    static void ReadEnvelope(const std::string& url, const HttpResponse& response, const Action<const T&>& callback,
                             const Action<const std::string&>& FailAction, HttpMethod method) {
        if (const std::optional<Json> data = OpenEnvelope(url, response, FailAction, method))
            Deliver<T>(url, *data, callback, FailAction);
    }

    /// Decodes the record, then hands it on in the fixed order. The steps are not guarded: a callback that
    /// throws leaves the path requesting and stops the broadcast.
    template <class T>
    static void Deliver(const std::string& url, const Json& json, const Action<const T&>& callback,
                        const Action<const std::string&>& FailAction) {
        std::optional<T> record;
        try {
            record = json.IsNull() ? T{} : FromJson<T>(json);
        } catch (const JsonError& error) {
            Reject(url, Misfit(error), FailAction);
            return;
        }
        callback(*record);
        NetProtocolTracker::Instance().ProtocolResponse(url, true);
        EventManager::SprotoBroadcastMessage<T>(*record);
    }

    static std::string Misfit(const JsonError& error);
};
