/*
 * Helpers shared by the screens: toasts, the coin effect, times, pictures, table texts,
 * coordinates and the input mask. Pictures are looked up in a cache and downloaded, decoded and
 * stored only on a miss. Texts come from the language table in `GameDataManager`; while it is
 * empty, a widget's request fetches it and fills in the text on reply.
 */
#include "game/screens/tools/UITools.h"

#include "engine/base/Log.h"
#include "engine/net/HttpsClient.h"
#include "engine/render/Texture.h"
#include "engine/scene/Camera.h"
#include "engine/text/Text.h"
#include "framework/core/CoroutineMgr.h"
#include "framework/core/GameConfigRequset.h"
#include "framework/core/NetTools.h"
#include "framework/ui/GameUIManager.h"
#include "game/core/GameDataManager.h"
#include "game/core/NetResManager.h"
#include "game/screens/currency/CurrencyPanelScreen.h"
#include "game/screens/tools/UIMaskPanel.h"
#include "game/screens/tools/UIRollTipMsgBox.h"

#include <fmt/format.h>

#include <cmath>
#include <ctime>

namespace {

struct TextUnit {
    int text_id = 0;
    std::string text_string;

    FIELDS(text_id, text_string)
};

struct TextRows {
    std::vector<TextUnit> TextConfig;

    FIELDS(TextConfig)
};

/// The "data" of the table reply. The table task reads the rows at "TextConfig"; a reply that wraps them once
/// more, under "data", is read too.
struct TextTableReply {
    std::vector<TextUnit> TextConfig;
    TextRows data;

    FIELDS(TextConfig, data)
};

constexpr std::string_view tableUrl = "/api/backend/game_config_messages/gain_rules";

void AddRows(const std::vector<TextUnit>& rows) {
    // `emplace` leaves an id that is already in the table alone, so the first text for an id wins.
    auto& table = GameDataManager::Instance().languageConfig;
    for (const TextUnit& row : rows)
        table.emplace(row.text_id, row.text_string);
}

bool IsWebAddress(std::string_view url) {
    const auto startsWith = [url](std::string_view scheme) {
        return url.size() > scheme.size() && std::equal(scheme.begin(), scheme.end(), url.begin(), [](char a, char b) {
                   return std::tolower(static_cast<unsigned char>(a)) == b;
               });
    };
    return startsWith("http://") || startsWith("https://");
}

/// Seconds east of UTC of the local zone at that instant.
int64_t LocalOffset(int64_t utcSeconds) {
    // The offset depends on the instant, as daylight saving changes it over the year. A zone at
    // UTC+8 gives 28800; a failed conversion counts as UTC.
    const auto instant = static_cast<std::time_t>(utcSeconds);
    std::tm local{};
    if (!localtime_r(&instant, &local))
        return 0;
    return local.tm_gmtoff;
}

} // namespace

void UITools::OpenUIFlapScreen(const std::string& content) {
    GameUIManager& manager = GameUIManager::Instance();
    if (const auto host = manager.GetUI<UIRollTipMsgBox>())
        host->ShowUIFlapScreen(content);
    else
        manager.OpenUI<UIRollTipMsgBox>(std::make_shared<UIRollTipMsgBoxParameter>(content));
}

void UITools::OpenUIAnimation(std::optional<Vec2> position, CurretType curretType, Vec3 target) {
    // Without an open currency bar the effect is dropped silently.
    if (const auto bar = GameUIManager::Instance().GetUI<CurrencyPanelScreen>())
        bar->ShowCoinEffect(position, curretType, target);
}

UITools::DateTime UITools::ConvertUtcToDateTime(const std::string& seconds) {
    // Appending seven zeros multiplies by ten million, turning seconds into ticks of 100 ns: "5"
    // becomes 50000000.
    const std::optional<int64_t> ticks = ParseInt64(seconds + "0000000");
    if (!ticks)
        Log::Warning("Not a time in whole seconds: \"{0}\"; read as 0", seconds);
    const Ticks utc{ticks.value_or(0)};
    // The result is local wall-clock time: at UTC+8, "0" becomes 08:00 on 1 January 1970 if that
    // offset applied then.
    const auto offset = std::chrono::seconds(LocalOffset(std::chrono::floor<std::chrono::seconds>(utc).count()));
    return DateTime(utc + offset);
}

UITools::Ticks UITools::GetTwoTimeDuration(DateTime first, DateTime second) {
    const Ticks difference = first - second;
    // The sign is dropped, so the order of the arguments does not matter.
    return difference < Ticks::zero() ? -difference : difference;
}

std::string UITools::FormatTime(float seconds) {
    // Rounds to whole seconds before splitting, so 59.6 gives "01:00" and not "00:60". Negative
    // input counts as 0.
    const auto total = std::max<int64_t>(0, static_cast<int64_t>(std::nearbyint(static_cast<double>(seconds))));
    // Whole days are dropped: 90000 s, which is 25 hours, gives "01:00:00".
    const int64_t hours = total / 3600 % 24;
    const int64_t minutes = total / 60 % 60;
    const int64_t rest = total % 60;
    if (hours > 0)
        return fmt::format("{:02}:{:02}:{:02}", hours, minutes, rest);
    if (minutes > 0)
        return fmt::format("{:02}:{:02}", minutes, rest);
    return fmt::format("00:{:02}", rest);
}

void UITools::RequireTexture(TextureDone completion, const std::string& url) {
    Log::Info("url:{0}", url);
    // An empty address ends here without a call to `completion`.
    if (url.empty())
        return;
    // On a hit `completion` has already run, before this function returns; on a miss it is
    // untouched and can be moved into the download.
    if (JudgePicture(url, completion))
        return;
    CoroutineMgr::Instance().StartCoroutine(EWorkType::Net, GetPicture(url, std::move(completion)));
}

bool UITools::JudgePicture(const std::string& url, const TextureDone& completion) {
    if (const std::shared_ptr<Texture> cached = NetResManager::Instance().GetNetRes(url)) {
        Log::Info("本地是否加载过该图片:true");
        completion(true, cached);
        return true;
    }
    Log::Info("本地是否加载过该图片:false");
    return false;
}

// Takes its arguments by value, since the coroutine goes on after the caller has returned and
// references could dangle. Each way out calls `completion` once, with a null picture on failure.
Routine UITools::GetPicture(std::string url, TextureDone completion) {
    if (!IsWebAddress(url)) {
        completion(false, nullptr);
        Log::Info("The picture load failed,please check url");
        Log::Error("Not an http or https address: {0}", url);
        co_return;
    }
    const HttpHandle handle = HttpsClient::Get().Send(HttpRequest{.method = HttpMethod::Get, .url = url});
    co_await WaitFor(handle);
    const HttpResponse& response = handle.Response();
    // The size is checked once the whole body has arrived, before decoding; exactly
    // `longestPicture` bytes still pass.
    if (!response.IsSuccess() || response.body.size() > longestPicture) {
        completion(false, nullptr);
        Log::Info("The picture load failed,please check url");
        Log::Error("{0}", response.IsSuccess() ? fmt::format("The picture is larger than {0} bytes", longestPicture)
                                               : response.message);
        co_return;
    }
    Log::Info("The picture load success");
    const auto* bytes = reinterpret_cast<const uint8_t*>(response.body.data());
    std::shared_ptr<Texture> picture = Texture::Decode({bytes, response.body.size()});
    if (!picture) {
        Log::Info("图片加载失败");
        completion(false, nullptr);
        co_return;
    }
    // Stored before `completion` runs, so a request for the same address made from there already
    // finds it.
    NetResManager::Instance().AddNetRes(url, picture);
    completion(true, picture);
}

void UITools::GetTextLanguage(Text& widget, int id) {
    // A table with any rows is taken as loaded: an id it lacks does not trigger another request.
    if (!GameDataManager::Instance().languageConfig.empty()) {
        widget.text = GetTextLanguage(id);
        return;
    }
    const Ref<Text> target = &widget;
    Action<const TextTableReply&> onReply = [target, id](const TextTableReply& reply) {
        // These rows go in first and so win over nested ones with the same id. If both lists are
        // empty, the table stays empty and the next call asks again.
        AddRows(reply.TextConfig);
        AddRows(reply.data.TextConfig);
        if (target)
            target->text = GetTextLanguage(id);
    };
    widget.StartRoutine(NetTools::HttpPostConnectEx<GameConfigRequset, TextTableReply>(
        std::string(tableUrl), GameConfigRequset{"TextConfig"}, std::move(onReply), {}));
}

// Null for an unknown id. The pointer leads into the table itself, so it must not outlive the
// entry.
const std::string* UITools::FindText(int id) {
    const auto& table = GameDataManager::Instance().languageConfig;
    const auto found = table.find(id);
    return found != table.end() ? &found->second : nullptr;
}

Vec2 UITools::WorldToScreenPoints(Vec3 world) {
    const Ref<Camera> main = Camera::Main();
    // Without a main camera x and y pass through unconverted.
    if (!main)
        return {world.x, world.y};
    // Viewport coordinates are the common ground of the two cameras: the main one projects the
    // point, the UI one turns it into its own world space.
    const Vec3 viewport = main->WorldToViewportPoint(world);
    const Vec3 ui = GameUIManager::Instance().uiCamera().ViewportToWorldPoint(viewport);
    return {ui.x, ui.y};
}

void UITools::SetMaskPanel(bool on) {
    GameUIManager& manager = GameUIManager::Instance();
    // Switching off with no mask open does nothing.
    if (on)
        manager.OpenUI<UIMaskPanel>();
    else if (manager.IsHasUI<UIMaskPanel>())
        manager.CloseUI<UIMaskPanel>();
}
