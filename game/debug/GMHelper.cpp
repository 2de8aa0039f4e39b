/*
 * Draws the debug controls anew every frame and runs an action in the frame its button is pressed.
 * The controls share the component's fields: `res` and `tex` carry the ad switch, `texecpmid` the
 * text that the upload parses. Backend calls are asynchronous, so their effects come in the reply:
 * a granted claim goes from `RedetDataUpLoding` to `UpdateData`, and an accepted eCPM is then
 * written to the configuration. A refused or failed request only logs a warning.
 */
#include "game/debug/GMHelper.h"

#include "engine/base/Format.h"
#include "engine/base/Log.h"
#include "engine/imgui/ImGuiFont.h"
#include "engine/scene/Scene.h"
#include "framework/ui/GameUIManager.h"
#include "game/bridge/EcpmData.h"
#include "game/bridge/EncryptionData.h"
#include "game/bridge/SdkEventConst.h"
#include "game/bridge/SdkMain.h"
#include "game/bridge/SdkUserConst.h"
#include "game/bridge/TaAPIHelper.h"
#include "game/core/GameDataManager.h"
#include "game/core/backend/GetGameDataControl.h"
#include "game/core/backend/NetTool.h"
#include "game/core/backend/NetToolConst.h"
#include "game/core/backend/PassGate.h"
#include "game/core/launch/Main.h"
#include "game/screens/redpacket/RedPacketPanelScreen.h"
#include "game/screens/redpacket/RedpacketData.h"
#include "game/screens/reward/RedBagGoldAni.h"

#include <imgui.h>

#include <array>
#include <cstring>

REGISTER_COMPONENT(GMHelper);

namespace {

constexpr std::string_view adsOn = "广告已开启";
constexpr std::string_view adsOff = "广告已关闭";

/// A button of the row; a label wider than the button is drawn smaller so that it shows whole.
bool RowButton(const char* label, float x, float y) {
    ImGui::SetCursorPos(ImVec2(x, y));
    // The room is the button less the padding on both sides. With a padding of 4 it is 92, so a
    // label 184 wide is drawn at 92 / 184 = 0.5.
    const float room = GMHelper::buttonWidth - 2 * ImGui::GetStyle().FramePadding.x;
    const float width = ImGui::CalcTextSize(label).x;
    ImGui::SetWindowFontScale(width > room ? room / width : 1);
    const bool isPressed = ImGui::Button(label, ImVec2(GMHelper::buttonWidth, GMHelper::buttonHeight));
    // The scale belongs to the window and outlasts the button; without the reset the next label
    // would be measured and drawn at this size.
    ImGui::SetWindowFontScale(1);
    return isPressed;
}

} // namespace

void GMHelper::Awake() {
    // Both ad labels are named because `tex` switches between them. A new label with other
    // characters belongs in this list too.
    for (const std::string_view text : {adsOn, adsOff, std::string_view("下一关"), std::string_view("ecpm刷新"),
                                        std::string_view("开启广告"), std::string_view("关闭信息流广告")})
        ImGuiFont::Require(text);
}

void GMHelper::OnGUI() {
    const ImVec2 screen = ImGui::GetIO().DisplaySize;
    // A display 1624 high gives 1574.
    heig = screen.y - buttonHeight;
    ImGui::SetNextWindowPos(ImVec2(0, 0));
    // The window covers the whole display, so cursor positions inside it are screen positions,
    // from the button at the top left to the row at the bottom.
    ImGui::SetNextWindowSize(screen);
    // Pushed before `Begin`, which reads the window padding, and popped after `End` to keep the
    // style stack balanced.
    ImGui::PushStyleVar(ImGuiStyleVar_WindowPadding, ImVec2(0, 0));
    ImGui::Begin("##GMHelper", nullptr,
                 ImGuiWindowFlags_NoDecoration | ImGuiWindowFlags_NoBackground | ImGuiWindowFlags_NoMove |
                     ImGuiWindowFlags_NoSavedSettings | ImGuiWindowFlags_NoBringToFrontOnFocus);
    if (RowButton(tex.c_str(), 0, heig))
        ToggleAds();
    if (RowButton("下一关", buttonWidth, heig))
        RedetDataUpLoding(false);
    // The field stands in the fourth column but is handled before the upload button, so an edit
    // made in this frame is already in `texecpmid` when `RefreshEcpm` reads it.
    ImGui::SetCursorPos(ImVec2(3 * buttonWidth, heig));
    ImGui::SetNextItemWidth(buttonWidth);
    std::array<char, 64> field{};
    // Copies at most 63 bytes into the zeroed buffer, so a terminating zero remains. Longer text
    // is cut in the buffer only; `texecpmid` changes when an edit is reported.
    std::memcpy(field.data(), texecpmid.data(), std::min(texecpmid.size(), field.size() - 1));
    if (ImGui::InputText("##ecpm", field.data(), field.size()))
        texecpmid = field.data();
    if (RowButton("ecpm刷新", 2 * buttonWidth, heig))
        RefreshEcpm();
    if (RowButton("开启广告", 4 * buttonWidth, heig))
        EcpmInteger();
    if (RowButton("关闭信息流广告", 0, 0))
        EcpmInteger();
    ImGui::End();
    ImGui::PopStyleVar();
}

void GMHelper::ToggleAds() {
    // Without a `Main` in the scene the switch and its label still work; there is just no launcher
    // to tell.
    const std::vector<Ref<Main>> launchers = Scene::Get().FindAll<Main>();
    if (!launchers.empty())
        launchers.front()->isAdsuccess = !res;
    tex = res ? adsOn : adsOff;
    // Flipped last, since the launcher's flag and the label are both chosen from the old value.
    res = !res;
}

void GMHelper::RedetDataUpLoding(bool bSeeAd) {
    GameDataManager& data = GameDataManager::Instance();
    PassGate gate;
    if (const std::optional<int> uid = ParseInt(data.userInfo.UserID))
        gate.uid = *uid;
    else
        Log::Warning("The user id '{0}' is not a number; the claim is sent without it", data.userInfo.UserID);
    const std::string productId = SdkMain::Instance().sdkConfig.product_id;
    // Unlike the user id, a product id that is no number becomes 0 without a warning.
    gate.product_id = ParseInt(productId).value_or(0);
    gate.stage_num = data.Userdata.stage_num;
    gate.acc_source = data.Userdata.acc_source;
    gate.st = EncryptionData().ToString();
    gate.is_excitation = bSeeAd;
    NetTool::PostAsync<PassGate, RedpacketLevelData>(
        NetToolConst::GETLEVELDATA, gate, Weak([this, bSeeAd](const RedpacketLevelData& reply) {
            if (!reply.IsGranted()) {
                Log::Warning("The level red packet's claim was refused with status {0}", reply.status);
                return;
            }
            GameDataManager& after = GameDataManager::Instance();
            GetGameDataControl::Instance().UpdatePlayerData();
            // The reply carries the new gold total, and the gain is what it exceeds the held total
            // by: 120 against 100 gives 20. This relies on `Userdata` still holding the total from
            // before the claim.
            UpdateData(reply.data->money, bSeeAd, reply.data->gloden - after.Userdata.gloden);
            // Cleared only for a granted claim; a refusal or a failed request leaves it as it was.
            after.functionStage.bSurprised = false;
        }),
        [](const std::string& error) { Log::Warning("The level red packet's claim failed: {0}", error); });
}

void GMHelper::UpdateData(float money, bool seen, int golden) {
    GameUIManager::Instance().CloseUI<RedPacketPanelScreen>();
    const PlayerGameData& player = GameDataManager::Instance().Userdata;
    const auto gain = [](const std::string& reason, JavaValue amount, JavaValue after) {
        return SdkProperties{{SdkUserConst::CHANGE_REASON, reason},
                             {SdkUserConst::CHANGE_AMOUNT, std::move(amount)},
                             {SdkUserConst::AMOUNT_AFTER, std::move(after)}};
    };
    // Without the ad the gold is neither shown nor tracked, and the yuan event is sent whatever
    // the amount. With the ad, each event needs a gain above 0.
    if (!seen) {
        TaAPIHelper::Track(SdkEventConst::RED_PACK_GET, gain("level_pass_add", ToText(money), player.reward));
        RedBagGoldAni::Instance().PlayAni(2, money, 0);
        return;
    }
    RedBagGoldAni::Instance().PlayAni(0, money, golden);
    if (money > 0)
        TaAPIHelper::Track(SdkEventConst::RED_PACK_GET, gain("ad_level_red_pack_add", ToText(money), player.reward));
    if (golden > 0)
        TaAPIHelper::Track(SdkEventConst::GOLDEN_GET, gain("ad_level_red_pack_add", static_cast<int32_t>(golden),
                                                           static_cast<int32_t>(player.gloden)));
}

std::optional<double> GMHelper::EcpmNumber() const {
    // Takes fractions, where `EcpmInteger` does not: "300" passes both, "12.5" only this one.
    std::optional<double> number = ParseDouble(texecpmid);
    if (!number)
        Log::Warning("The eCPM field holds no number: {0}", texecpmid);
    return number;
}

std::optional<int> GMHelper::EcpmInteger() const {
    std::optional<int> number = ParseInt(texecpmid);
    if (!number)
        Log::Warning("The eCPM field holds no whole number: {0}", texecpmid);
    return number;
}

void GMHelper::RefreshEcpm() {
    Log::Info("{0}", texecpmid);
    const std::optional<double> ecpm = EcpmNumber();
    if (!ecpm)
        return;
    // Copied for the callbacks, because the field may be edited while the upload is under way; the
    // value kept is then the one that was sent.
    const double value = *ecpm;
    NetTool::PostAsync<EcpmData, EcpmData>(
        NetToolConst::ECPM_UPDATA, EcpmData(value),
        [value](const EcpmData&) {
            Log::Info("ecpm上传后端:{0}", value);
            GameDataManager::Instance().mirvoConfig.ecpm = value;
        },
        [](const std::string& error) { Log::Warning("The eCPM upload failed: {0}", error); });
}
