/*
 * Looks up each Java call by method name and queues its handler, returning to Java without waiting
 * for that handler to run.
 */
#include "game/bridge/SdkAnswerProxy.h"

#include "engine/base/Format.h"
#include "game/bridge/OrvaneMainThreadTask.h"

SdkAnswerProxy::~SdkAnswerProxy() {
    OrvaneMainThreadTask::DropOnMainThread(std::move(handlers));
}

JavaValue SdkAnswerProxy::Invoke(std::string_view method, const JavaArguments& arguments) {
    const auto found = handlers.find(method);
    if (found == handlers.end())
        throw JavaError(Format("the SDK called {0}, which this answer does not have", method));
    // The handler and the arguments are captured by copy, because the proxy may have ended before
    // the queue reaches this action.
    OrvaneMainThreadTask::Post([handler = found->second, arguments] { handler(arguments); });
    return {};
}
