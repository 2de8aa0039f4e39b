/*
 * Receives the risk-control SDK's calls from Java and passes them on to the fields that the game
 * has set. Java reaches each class through `Invoke`, which compares the method name, reads the
 * arguments that this method carries and calls the matching C++ method; that one logs and runs its
 * field. When a proxy ends, its destructor hands the fields to `OrvaneMainThreadTask`, so their
 * captured state does not end on a Java thread while a queue exists.
 */
#include "game/bridge/RiskCallBacks.h"

#include "engine/base/Log.h"
#include "game/bridge/OrvaneMainThreadTask.h"

namespace RiskControllerSdk {

namespace {

// Never returns, so an unknown name cannot fall through to the empty result at the end of an
// `Invoke`.
[[noreturn]] void RefuseMethod(std::string_view interfaceName, std::string_view method) {
    throw JavaError(Format("{0} has no method {1}", interfaceName, method));
}

} // namespace

// The body runs before the fields are destroyed, so the moves take their contents out in time. A
// field added to the class needs to be added here too.
InitCallBack::~InitCallBack() {
    OrvaneMainThreadTask::DropOnMainThread(std::move(ZephRiskControlSystemSuccessCallBack),
                                           std::move(ZephRiskControlSystemFailCallBack));
}

WXCallBack::~WXCallBack() {
    OrvaneMainThreadTask::DropOnMainThread(std::move(WXFail), std::move(WXSuc));
}

AuthenticationCompleteCallBack::~AuthenticationCompleteCallBack() {
    OrvaneMainThreadTask::DropOnMainThread(std::move(ZephRiskControlSystemSuccessCallBack),
                                           std::move(ZephRiskControlSystemFailCallBack));
}

CancelAccountCompleteCallBack::~CancelAccountCompleteCallBack() {
    OrvaneMainThreadTask::DropOnMainThread(std::move(cancelAccountSuccess), std::move(cancelAccountFail));
}

void InitCallBack::onInitSuccess(const std::string& text) {
    Log::Info("onInitSuccess");
    ZephRiskControlSystemSuccessCallBack(text);
}

void InitCallBack::onInitFail(int code) {
    Log::Info("onInitFail{0}", code);
    ZephRiskControlSystemFailCallBack(code);
}

// Names are compared exactly, case included. "onInitFail" with the argument 7 logs "onInitFail7"
// and runs the fail field with 7.
JavaValue InitCallBack::Invoke(std::string_view method, const JavaArguments& arguments) {
    if (method == "onInitSuccess")
        onInitSuccess(arguments.at(0).IsNull() ? std::string() : arguments.at(0).AsString());
    else if (method == "onInitFail")
        onInitFail(arguments.at(0).AsInt());
    else
        RefuseMethod(interfaceName, method);
    return {};
}

void WXCallBack::onSuccess() {
    Log::Info("wxononSuccess");
    WXSuc();
}

// The log line leaves the code out; only the field receives it.
void WXCallBack::onFail(int code) {
    Log::Info("wxonFail");
    WXFail(code);
}

JavaValue WXCallBack::Invoke(std::string_view method, const JavaArguments& arguments) {
    if (method == "onSuccess")
        onSuccess();
    else if (method == "onFail")
        onFail(arguments.at(0).AsInt());
    else
        RefuseMethod(interfaceName, method);
    return {};
}

// Here success carries the code and failure carries nothing, the reverse of `WXCallBack`.
void AuthenticationCompleteCallBack::AuthenticationSuccess(int code) {
    Log::Info("AuthenticationSuccess");
    ZephRiskControlSystemSuccessCallBack(code);
}

void AuthenticationCompleteCallBack::AuthenticationFail() {
    Log::Info("AuthenticationFail");
    ZephRiskControlSystemFailCallBack();
}

JavaValue AuthenticationCompleteCallBack::Invoke(std::string_view method, const JavaArguments& arguments) {
    if (method == "AuthenticationSuccess")
        AuthenticationSuccess(arguments.at(0).AsInt());
    else if (method == "AuthenticationFail")
        AuthenticationFail();
    else
        RefuseMethod(interfaceName, method);
    return {};
}

void CancelAccountCompleteCallBack::CancelAccountSuccess() {
    Log::Info("wxononSuccess");
    cancelAccountSuccess();
}

void CancelAccountCompleteCallBack::CancelAccountFail() {
    Log::Info("wxonFail");
    cancelAccountFail();
}

// Neither outcome has a value to read, so the arguments are left alone.
JavaValue CancelAccountCompleteCallBack::Invoke(std::string_view method, const JavaArguments& /*arguments*/) {
    if (method == "CancelAccountSuccess")
        CancelAccountSuccess();
    else if (method == "CancelAccountFail")
        CancelAccountFail();
    else
        RefuseMethod(interfaceName, method);
    return {};
}

} // namespace RiskControllerSdk
