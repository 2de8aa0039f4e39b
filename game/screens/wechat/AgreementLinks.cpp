/*
 * Fetches the two agreement addresses from the account SDK through Java and opens them on request.
 * The SDK answers through a callback, so a caller has to cope with the links being absent until
 * then.
 */
#include "game/screens/wechat/AgreementLinks.h"

#include "engine/base/Log.h"
#include "engine/device/Device.h"
#include "engine/java/JavaInterop.h"
#include "game/bridge/ZephRNative.h"

namespace {

// A link that the answer lacks stays empty.
std::string Get(const JavaObject& answer, const std::string& key) {
    // A throwing call is logged and counts as an empty link, so a failure on one key still lets
    // the other be read and `done` run.
    try {
        const JavaValue value = JavaInterop::Get().Call(answer, "get", JavaType::String, {key});
        return value.IsNull() ? std::string() : value.AsString();
    } catch (const std::exception& error) {
        Log::Warning("The agreement link {0} cannot be read: {1}", key, error.what());
        return {};
    }
}

} // namespace

void AgreementLinks::Ask(Action<const AgreementLinks&> done) {
    ZephRNative::Instance().getUserAgreementUrl(NotificationCallBack(
        [done](const JavaObject& answer) {
            AgreementLinks links;
            links.userUrl = Get(answer, "user_agreement_url");
            links.privacyUrl = Get(answer, "privacy_policy_url");
            done(links);
        },
        {}));
}

void AgreementLinks::Open(const std::string& address) {
    Device::OpenLink(address);
}

std::string AgreementLinks::AgreementText() {
    return "我已阅读并同意<color=\"#EF923D\">隐私政策</color>和<color=\"#EF923D\">用户协议</color>";
}
