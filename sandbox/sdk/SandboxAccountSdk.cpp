/*
 * Plays the account SDK inside the process: the game finds it through getInstance and calls its
 * methods by the names registered with Define. A call reads its arguments at once and replies
 * later on the Java thread, through Answer. Views show a card first, and the card's outcome may
 * change the account before the reply is sent. A withdrawal runs through Withdraw, Settle and
 * SettleFor to the backend. One mutex guards the account, the login flag, the product id and the
 * backend pointer, and replies go out without holding it.
 */
#include "sandbox/sdk/SandboxAccountSdk.h"

#include "engine/base/Files.h"
#include "engine/base/Format.h"
#include "engine/base/Json.h"
#include "engine/base/Log.h"
#include "engine/java/InProcessJava.h"
#include "sandbox/SandboxBackend.h"
#include "sandbox/sdk/SandboxCard.h"

namespace {

/// The ends of the answer interfaces' methods that this SDK calls.
void Call(const JavaObject& answer, std::string_view method, const JavaArguments& arguments = {}) {
    JavaInterop::Get().Call(answer, method, JavaType::Void, arguments);
}

// Runs before anything is queued, so a call without a usable answer object fails at once in the
// caller instead of later on the Java thread.
JavaObject AnswerAt(const JavaArguments& arguments, size_t index) {
    if (arguments.size() <= index || arguments[index].Type() != JavaType::Object)
        throw JavaThrowable("java.lang.IllegalArgumentException", "an answer object is needed");
    return arguments[index].AsObject();
}

/// A string argument, or the text of a JSON object.
std::string TextOf(const JavaValue& value) {
    if (value.Type() == JavaType::String)
        return value.AsString();
    if (value.Type() == JavaType::Object)
        return JavaInterop::Get().Call(value.AsObject(), "toString", JavaType::String).AsString();
    // Any other type becomes an empty text instead of an exception.
    return {};
}

// Turns thousandths into yuan for the answer's text fields: 1500 stands for 1.5 yuan.
std::string Yuan(int64_t thousandths) {
    return ToText(static_cast<double>(thousandths) / 1000);
}

// Builds the object through the Java interface, one put for each pair; a key given twice would
// keep its last value.
JavaObject JsonObject(const std::vector<std::pair<std::string, JavaValue>>& values) {
    JavaInterop& java = JavaInterop::Get();
    JavaObject object = java.NewJsonObject();
    for (const auto& [key, value] : values)
        java.Call(object, "put", JavaType::Object, {key, value});
    return object;
}

std::string AccountPath(const std::string& folder) {
    return folder + "/account.json";
}

// A missing file is the normal first start and gives a default account without a log line. A file
// that cannot be parsed, or lacks a field, is logged and gives the same default.
SandboxAccountSdk::Account LoadAccount(const std::string& folder) {
    SandboxAccountSdk::Account account;
    const std::optional<std::string> text = ReadFile(AccountPath(folder));
    if (!text)
        return account;
    try {
        const Json json = Json::Parse(*text);
        account.uid = json["uid"].AsInt64();
        account.authenticated = json["authenticated"].AsBool();
        account.wechatBound = json["wechat_bound"].AsBool();
    } catch (const std::exception& error) {
        Log::Error("The sandbox account in {0} cannot be read ({1}); a fresh one starts", AccountPath(folder),
                   error.what());
        // The uid may already be set when a later field fails, so the account is reset to keep
        // half a record from being used.
        account = {};
    }
    return account;
}

} // namespace

// The parameter has been moved from by the time the later members are built, so they read
// this->dataFolder. For that, the class must declare dataFolder before analytics and account.
SandboxAccountSdk::SandboxAccountSdk(SandboxBackend& backend, std::string dataFolder, SandboxSdkOutcomes outcomes)
    : InProcessObject(std::string(entryClass)), dataFolder(std::move(dataFolder)), outcomes(std::move(outcomes)),
      analytics(this->dataFolder), backend(&backend), account(LoadAccount(this->dataFolder)) {
    DefineRiskControl();
    DefineFacade();
    DefineViews();
}

// Creates the SDK and makes it known to the Java side. The caller must keep the returned pointer,
// because the registration holds only a weak one.
std::shared_ptr<SandboxAccountSdk> SandboxAccountSdk::Register(SandboxBackend& backend, const std::string& dataFolder,
                                                               SandboxSdkOutcomes outcomes) {
    // The object must be owned by a shared pointer: Answer and Reply use weak_from_this, which
    // would otherwise be empty, and their answers would be dropped.
    auto sdk = std::make_shared<SandboxAccountSdk>(backend, dataFolder, std::move(outcomes));
    const std::weak_ptr<SandboxAccountSdk> weak = sdk;
    InProcessJava& java = InProcessJava::Get();
    java.Register({.name = std::string(entryClass),
                   .statics = {{"getInstance", [weak](const JavaArguments&) {
                                    const std::shared_ptr<SandboxAccountSdk> live = weak.lock();
                                    // The class stays registered after the SDK is gone, so a late
                                    // getInstance gets a Java exception.
                                    if (!live)
                                        throw JavaThrowable("java.lang.IllegalStateException",
                                                            "the sandbox's account SDK has stopped");
                                    return JavaValue(JavaObject(live));
                                }}}});
    // The activity that the SDK's views open over; the sandbox draws its views over the game itself.
    java.Register({.name = "org.lumbri.engine.GamePlayer", .fields = {{"currentActivity", JavaValue()}}});
    return sdk;
}

// Call this before the backend is destroyed, as only a plain pointer to it is kept. SettleFor
// holds the same lock while it uses the backend, so a settlement under way ends first and later
// ones get 503.
void SandboxAccountSdk::Detach() {
    const std::lock_guard lock(mutex);
    backend = nullptr;
}

// Returns a copy, so the caller can read it or change it for Save without the lock.
SandboxAccountSdk::Account SandboxAccountSdk::CurrentAccount() const {
    const std::lock_guard lock(mutex);
    return account;
}

// Queues work for the Java thread. Only a weak pointer is queued: if the SDK is gone when the work
// runs, the answer is dropped; otherwise the locked pointer keeps the SDK alive until the answer
// returns.
void SandboxAccountSdk::Answer(std::function<void(SandboxAccountSdk& sdk)> answer) {
    const std::weak_ptr<SandboxAccountSdk> weak = weak_from_this();
    InProcessJava::Get().RunOnJavaThread([weak, answer] {
        if (const std::shared_ptr<SandboxAccountSdk> live = weak.lock())
            answer(*live);
    });
}

// Memory changes first and keeps the new account even if the write fails; the failure is only
// logged, and the next start then loads the older file. The lock is held through the write, so two
// saves reach the file in the order they reach memory.
void SandboxAccountSdk::Save(const Account& changed) {
    const std::lock_guard lock(mutex);
    account = changed;
    // Written whole or not at all, so that a kill leaves the account as it was or as it became.
    try {
        CreatePrivateFolder(dataFolder);
        WriteFileAtomically(AccountPath(dataFolder), Json(Json::Object{{"uid", changed.uid},
                                                                       {"authenticated", changed.authenticated},
                                                                       {"wechat_bound", changed.wechatBound}})
                                                         .ToString());
    } catch (const std::exception& error) {
        Log::Warning("The sandbox account could not be written to {0}: {1}", AccountPath(dataFolder), error.what());
    }
}

// Takes the lock itself, so callers must have let it go. The avatar address is empty for an
// unbound account and also once the backend is detached.
JavaObject SandboxAccountSdk::LoginRecord() const {
    const std::lock_guard lock(mutex);
    const std::string uid = std::to_string(account.uid);
    const bool bound = account.wechatBound;
    return JsonObject({{"id", uid},
                       {"access_token", "sandbox-" + uid},
                       {"main_product_id", productId},
                       {"main_product_name", "Lumbri"},
                       {"product_id", productId},
                       {"product_name", "Lumbri"},
                       {"headimgurl", bound && backend ? backend->AvatarUrl() : std::string()},
                       {"nickname", bound ? "微信玩家 WeChat player" : "游客 Visitor"},
                       {"openid", bound ? "sandbox-openid-" + uid : std::string()},
                       {"oaid", "sandbox-oaid"},
                       {"real_name_authenticated", account.authenticated},
                       {"version", ""},
                       {"whether_asult", outcomes.login != "too_young"}});
}

void SandboxAccountSdk::DefineRiskControl() {
    Define("initSdk", [this](const JavaArguments& a) {
        const JavaObject answer = AnswerAt(a, 1);
        // The outcome is read now and captured by value, so the queued answer does not need the
        // SDK's fields.
        const bool fails = outcomes.login == "init_fail";
        Answer([answer, fails](SandboxAccountSdk&) {
            if (fails)
                Call(answer, "onInitFail", {1});
            else
                Call(answer, "onInitSuccess", {"sandbox account SDK"});
        });
        return JavaValue();
    });
    Define("initRisk", [](const JavaArguments&) { return JavaValue(); });
    Define("setAntiAddictionView", [](const JavaArguments&) { return JavaValue(); });
    Define("setTrackSS", [this](const JavaArguments& a) {
        ExpectArguments("setTrackSS", a, 2);
        analytics.Track(a[0].AsString(), TextOf(a[1]));
        return JavaValue();
    });
    // Records only that the call came; its arguments are not looked at.
    Define("setTrackZT", [this](const JavaArguments&) {
        analytics.Track("setTrackZT", "");
        return JavaValue();
    });
    // Returns its JSON text directly instead of through an answer object.
    Define("getUser", [this](const JavaArguments&) {
        const std::lock_guard lock(mutex);
        return JavaValue(Json(Json::Object{{"useDays", 1},
                                           {"userId", isLoggedIn},
                                           {"token", "sandbox-" + std::to_string(account.uid)}})
                             .ToString());
    });
}

void SandboxAccountSdk::DefineFacade() {
    Define("init3rdSdk", [this](const JavaArguments& a) {
        // Checking the answer first means a call with too few arguments gets the Java exception,
        // and at(0) below cannot run out of range.
        const JavaObject answer = AnswerAt(a, 1);
        {
            // The block lets the lock go before the answer is queued.
            const std::lock_guard lock(mutex);
            productId = TextOf(a.at(0));
        }
        Answer([answer](SandboxAccountSdk&) { Call(answer, "onInitSuccess", {"sandbox"}); });
        return JavaValue();
    });
    Define("init", [this](const JavaArguments& a) {
        const JavaObject answer = AnswerAt(a, 0);
        Answer([answer](SandboxAccountSdk&) { Call(answer, "ZephRiskControlSystemSuccess"); });
        return JavaValue();
    });
    // Outcomes not named below log in, "too_young" among them: that player gets onSuccess here and
    // is turned away by antiAddiction.
    Define("touristLogin", [this](const JavaArguments& a) {
        const JavaObject answer = AnswerAt(a, 0);
        const std::string outcome = outcomes.login;
        Answer([answer, outcome](SandboxAccountSdk& sdk) {
            // The reasons by their numbers: 0 network, 2 user forbidden, 3 device forbidden.
            if (outcome == "net_error")
                Call(answer, "onFail", {0});
            else if (outcome == "forbidden")
                Call(answer, "onFail", {2});
            else if (outcome == "device_forbidden")
                Call(answer, "onFail", {3});
            else {
                {
                    // The flag is set before onSuccess, so a game that asks for the ecpm from
                    // inside the answer already counts as logged in. The block ends before
                    // LoginRecord, which takes the lock again.
                    const std::lock_guard lock(sdk.mutex);
                    sdk.isLoggedIn = true;
                }
                Call(answer, "onSuccess", {sdk.LoginRecord()});
            }
        });
        return JavaValue();
    });
    Define("antiAddiction", [this](const JavaArguments& a) {
        const JavaObject answer = AnswerAt(a, 0);
        const bool tooYoung = outcomes.login == "too_young";
        Answer([answer, tooYoung](SandboxAccountSdk&) {
            Call(answer, tooYoung ? "AntiAddictionForcedOffline" : "AntiAddictionInitSuccess");
        });
        return JavaValue();
    });
    Define("vchatWithdrawal", [this](const JavaArguments& a) { return Withdraw(a.at(0), AnswerAt(a, 1)); });
    // The second argument may be left out here, while setTrackSS insists on two.
    Define("SSTrack", [this](const JavaArguments& a) {
        if (a.empty())
            throw JavaThrowable("java.lang.IllegalArgumentException", "an event name is needed");
        analytics.Track(a[0].AsString(), a.size() > 1 ? TextOf(a[1]) : std::string());
        return JavaValue();
    });
    Define("getUserAgreementUrl", [this](const JavaArguments& a) {
        // The sandbox shows its agreements as cards of its own and has no pages on the web.
        const JavaObject answer = AnswerAt(a, 0);
        Answer([answer](SandboxAccountSdk&) {
            Call(answer, "onFail", {JsonObject({{"message", "模拟环境没有网页协议 · no web pages in the sandbox"}})});
        });
        return JavaValue();
    });
    // Gives -1 until touristLogin has succeeded, then the configured value.
    Define("getAdSceneIdEcpm", [this](const JavaArguments&) {
        const std::lock_guard lock(mutex);
        return JavaValue(isLoggedIn ? outcomes.ecpm : -1.0);
    });
    Define("getChannel", [](const JavaArguments&) { return JavaValue("sandbox"); });
    // The text passes through unchanged here and in decrypt, so one undoes the other.
    Define("encrypt", [](const JavaArguments& a) { return JavaValue(TextOf(a.at(0))); });
    Define("decrypt", [](const JavaArguments& a) { return JavaValue(TextOf(a.at(0))); });
    // These calls are accepted and do nothing; they are defined so that the game finds a method
    // under each name.
    for (const char* quiet : {"pass", "addGold", "TeskUserDialog", "setDigitalUnions"})
        Define(quiet, [](const JavaArguments&) { return JavaValue(); });
    // Services that the sandbox does not offer answer with a failure.
    Define("bindPhone", [this](const JavaArguments& a) {
        const JavaObject answer = AnswerAt(a, 0);
        Answer([answer](SandboxAccountSdk&) { Call(answer, "BindPhoneFail"); });
        return JavaValue();
    });
    Define("alipayAuth", [this](const JavaArguments& a) {
        const JavaObject answer = AnswerAt(a, 0);
        Answer([answer](SandboxAccountSdk&) { Call(answer, "onFail", {5}); });
        return JavaValue();
    });
    Define("alipayWithdrawal", [this](const JavaArguments& a) {
        const JavaObject answer = AnswerAt(a, 1);
        Answer([answer](SandboxAccountSdk&) { Call(answer, "onFail"); });
        return JavaValue();
    });
    Define("falsePageControl", [this](const JavaArguments& a) {
        const JavaObject answer = AnswerAt(a, 0);
        Answer([answer](SandboxAccountSdk&) { Call(answer, "onFail", {"not offered in the sandbox"}); });
        return JavaValue();
    });
}

// The request is turned into text on the caller's thread, so a change the game makes to the object
// afterwards does not reach the settlement.
JavaValue SandboxAccountSdk::Withdraw(const JavaValue& request, const JavaObject& answer) {
    const std::string text = TextOf(request);
    Answer([text, answer](SandboxAccountSdk& sdk) { sdk.Settle(text, answer); });
    return JavaValue();
}

// Runs on the Java thread and calls one method of the answer: onSuccess with the order, or onFail
// with a code and a message.
void SandboxAccountSdk::Settle(const std::string& request, const JavaObject& answer) {
    int64_t uid = 0, withdrawId = 0;
    std::string type;
    try {
        const Json json = Json::Parse(request);
        // The uid comes as text and the withdrawal id as a number. A uid such as "abc" makes stoll
        // throw, which ends in the same 400 as broken JSON.
        uid = std::stoll(json["uid"].AsString());
        withdrawId = json["withdraw_id"].AsInt64();
        type = json["withdraw_type"].AsString();
    } catch (const std::exception&) {
        Call(answer, "onFail", {"400", "提现请求无法读取 · the withdrawal request cannot be read"});
        return;
    }
    // The answer goes out once the lock is let go, so that the game may call the SDK again from inside it.
    const Settlement settled = SettleFor(uid, withdrawId, type);
    // SettleFor fills info only on success, so its presence decides which method is called.
    if (settled.info)
        Call(answer, "onSuccess", {settled.info});
    else
        Call(answer, "onFail", {settled.code, settled.message});
}

// Checks the binding, the owner and the backend in that order, so an unbound account is told to
// log in before anything else. The lock is held to the end, which keeps the backend and the
// account unchanged between the checks, the withdrawal and the figures for the answer.
SandboxAccountSdk::Settlement SandboxAccountSdk::SettleFor(int64_t uid, int64_t withdrawId, const std::string& type) {
    const std::lock_guard lock(mutex);
    if (!account.wechatBound)
        return {"401", "请先完成微信登录 · log in with WeChat first", {}};
    if (uid != account.uid)
        return {"401", "提现请求不属于当前账号 · the request is for another account", {}};
    if (!backend)
        return {"503", "模拟后端已停止 · the sandbox backend has stopped", {}};
    const SandboxWithdrawalResult result = backend->Withdraw(uid, withdrawId, type);
    if (!result.settled)
        return {"409", result.message, {}};
    // Read after the withdrawal so that the list includes the new one. This is why a size of 1
    // marks the first, and why payments of 300 and 500 give a total of 800, or 0.8 yuan.
    const std::vector<SandboxWithdrawal> all = backend->Withdrawals(uid);
    int64_t total = 0;
    for (const SandboxWithdrawal& one : all)
        total += one.paid;
    const SandboxWithdrawal& paid = result.withdrawal;
    return {{},
            {},
            JsonObject({{"order_id", std::to_string(paid.id)},
                        {"task_type", paid.type},
                        {"redeem_type", "wechat"},
                        {"redeem_num", std::to_string(paid.withdrawId)},
                        {"redeem_currency", "CNY"},
                        {"change_amount", Yuan(paid.paid)},
                        {"amount_after", Yuan(backend->Balance(uid))},
                        {"reward", Yuan(paid.paid)},
                        {"first_redeem", all.size() == 1 ? "1" : "0"},
                        {"acc_redeem_amount", Yuan(total)},
                        {"wx_commercial_tenant", "sandbox"},
                        {"withdrawal_result", "模拟提现，没有真实资金 · simulated, no real money"}})};
}

// Builds the action for one way a card can end. It holds the SDK weakly, since a card may outlast
// it, and then does nothing.
Action<> SandboxAccountSdk::Reply(const JavaObject& answer, const ViewOutcome& outcome) {
    const std::weak_ptr<SandboxAccountSdk> weak = weak_from_this();
    return [weak, answer, outcome] {
        const std::shared_ptr<SandboxAccountSdk> live = weak.lock();
        if (!live)
            return;
        // The change is made before the answer is queued, so a game that asks for its account
        // inside the answer sees the new state.
        if (outcome.change)
            outcome.change(*live);
        // An outcome without a method name, or a view without an answer object, sends nothing; the
        // change above still applies.
        if (answer && !outcome.method.empty())
            live->Answer([answer, outcome](SandboxAccountSdk&) { Call(answer, outcome.method, outcome.arguments); });
    };
}

// Defines a method that opens a card. The position tells which argument is the answer object;
// without one, the arguments are not read. The two outcomes belong to confirming the card and to
// closing it.
void SandboxAccountSdk::DefineView(std::string name, std::string address, std::optional<size_t> answerAt,
                                   ViewOutcome confirmed, ViewOutcome closed) {
    // The game calls the views on its main thread, where they are drawn; their answers go back through the
    // Java thread as a real SDK's would.
    Define(std::move(name), [this, address, answerAt, confirmed, closed](const JavaArguments& a) {
        const JavaObject answer = answerAt ? AnswerAt(a, *answerAt) : JavaObject();
        SandboxCard::Show(address, Reply(answer, confirmed), Reply(answer, closed));
        return JavaValue();
    });
}

// Each change starts from a copy of the current account and sets one field, so authenticating
// keeps a WeChat binding and the reverse. Cancelling instead builds a new account from the uid
// alone: uid 7 becomes 8, with the other fields at their defaults.
void SandboxAccountSdk::DefineViews() {
    const auto authenticate = [](SandboxAccountSdk& sdk) {
        Account changed = sdk.CurrentAccount();
        changed.authenticated = true;
        sdk.Save(changed);
    };
    const auto bindWechat = [](SandboxAccountSdk& sdk) {
        Account changed = sdk.CurrentAccount();
        changed.wechatBound = true;
        sdk.Save(changed);
    };
    // After a cancellation the next login is a new visitor.
    const auto cancel = [](SandboxAccountSdk& sdk) { sdk.Save({.uid = sdk.CurrentAccount().uid + 1}); };

    DefineView("feedbackViewShow", "sandbox/SandboxFeedback", {}, {}, {});
    DefineView("aboutUsViewShow", "sandbox/SandboxAboutUs", {}, {}, {});
    // This card and the help card report success when they are closed; confirming them sends no
    // answer.
    DefineView("aboutUs", "sandbox/SandboxAboutUs", 0, {}, {{}, "AboutUsSuccess", {}});
    DefineView("help", "sandbox/SandboxFeedback", 0, {}, {{}, "HelpSuccess", {}});
    DefineView("setAuthenticationView", "sandbox/SandboxRealName", 1, {authenticate, "AuthenticationSuccess", {1}},
               {{}, "AuthenticationFail", {}});
    DefineView("cancelAccountShow", "sandbox/SandboxCancelAccount", 1, {cancel, "CancelAccountSuccess", {}},
               {{}, "CancelAccountFail", {}});
    // Does the same as the method above, but takes the answer object first and calls answer
    // methods spelled as here. Names are matched as text, so the spelling must stay.
    DefineView("cancleAccount", "sandbox/SandboxCancelAccount", 0, {cancel, "CancleAccountSuccess", {}},
               {{}, "CancleAccountFail", {}});
    DefineView("openPrivacyPolicy", "sandbox/SandboxPrivacy", {}, {}, {});
    DefineView("openUserAgreement", "sandbox/SandboxUserAgreement", {}, {}, {});
    // 1 the privacy policy, 2 the user agreement.
    Define("openAgreement", [this](const JavaArguments& a) {
        ExpectArguments("openAgreement", a, 2);
        const int type = a[1].AsInt();
        if (type != 1 && type != 2)
            throw JavaThrowable("java.lang.IllegalArgumentException", Format("no agreement of type {0}", type));
        // Passes no arguments on, which works because both views are defined without an answer
        // position.
        return Invoke(type == 1 ? "openPrivacyPolicy" : "openUserAgreement", {});
    });
    // The binding is saved before onSuccess is queued, so a login record made from then on carries
    // the WeChat nickname and openid.
    DefineView("wechatAuthorisation", "sandbox/SandboxWechatAuth", 0, {bindWechat, "onSuccess", {}},
               {{}, "onFail", {2}});
    Define("setWxLogin", [this](const JavaArguments& a) {
        const JavaObject answer = AnswerAt(a, 1);
        // The configured failure answers at once and shows no card.
        if (outcomes.wechat == "fail") {
            Answer([answer](SandboxAccountSdk&) { Call(answer, "onFail", {1}); });
            return JavaValue();
        }
        // The answer object is second in this call but first in wechatAuthorisation, so it is
        // passed on alone.
        return Invoke("wechatAuthorisation", {answer});
    });
}
