#pragma once

#include "engine/java/JavaInterop.h"

#include <functional>
#include <map>
#include <string>

/// Implements one of the SDK's answer interfaces: each Java method that it knows is carried, with its
/// arguments, to the main thread through `OrvaneMainThreadTask` and handled there, one per frame.
class SdkAnswerProxy final : public JavaProxyHandler {
public:
    using Handler = std::function<void(const JavaArguments& arguments)>;
    using Handlers = std::map<std::string, Handler, std::less<>>;

    explicit SdkAnswerProxy(Handlers handlers) : handlers(std::move(handlers)) {}

    /// Java lets go of its proxies on its own threads: what the handlers hold goes on the main thread.
    ~SdkAnswerProxy() override;

    /// Runs on a Java thread. An unknown method is refused, which Java sees as an exception.
    JavaValue Invoke(std::string_view method, const JavaArguments& arguments) override;

private:
    /// Never changed after construction, so any thread may read it.
    Handlers handlers;
};
