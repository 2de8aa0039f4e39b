#pragma once

#include "engine/base/Log.h"
#include "framework/core/CoroutineMgr.h"
#include "framework/core/LogMask.h"
#include "framework/core/NetTools.h"

#include <string>

/// The game's entry to the backend: each request runs as a routine of group Net, and the request headers are
/// filled here. Main thread only.
class NetTool {
public:
    /// A GET of the path, its reply read whole as the record.
    template <class TResponse>
    static void GetAsync(std::string url, Action<const TResponse&> sucessCallback,
                         Action<const std::string&> failCallback) {
        CoroutineMgr::Instance().StartCoroutine(
            EWorkType::Net,
            NetTools::HttpGetConnect<TResponse>(std::move(url), std::move(sucessCallback), std::move(failCallback)));
    }

    /// A POST of the record's JSON, every field in declaration order, its reply read whole as the record. The
    /// body is logged with its secrets hidden.
    template <class TRequest, class TResponse>
    static void PostAsync(std::string url, const TRequest& request, Action<const TResponse&> sucessCallback,
                          Action<const std::string&> failCallback) {
        std::string body = ToJson(request).ToString();
        Log::Info("{0}--\tPost:{1}", url, LogMask::Hide(body));
        CoroutineMgr::Instance().StartCoroutine(
            EWorkType::Net, NetTools::HttpPostConnect<TResponse>(std::move(url), std::move(body),
                                                                 std::move(sucessCallback), std::move(failCallback)));
    }

    /// Clears the headers and adds, in this order: "Content-Type", "productId", "userId", "versions" and
    /// "channel". The user id and version are the SDK cache's when it holds them (an empty id counts), else the
    /// fallback user id and the product configuration's version (an empty version counts as none); the channel is
    /// `SdkMain::chanel` when set (nothing sets it yet), else the product configuration's.
    static void SetHttpHeader();
};
