/*
 * Requests the player's withdrawal log at each initialisation and turns the gold records of the
 * reply into rows. The map of shown records is emptied before the request goes out; the reply then
 * fills it while it adds rows, so the map guards against a record being listed twice.
 */
#include "game/screens/gold/GoldRecordPanelScreen.h"

#include "engine/assets/Assets.h"
#include "game/core/backend/GetGameDataControl.h"
#include "game/core/backend/NetTool.h"
#include "game/core/backend/NetToolConst.h"
#include "game/screens/gold/RecordItem.h"

REGISTER_COMPONENT(GoldRecordPanelCtrl);
REGISTER_SCREEN(GoldRecordPanelScreen);

namespace {

constexpr int goldWithdrawType = 1;
constexpr float rowHeight = 150;

} // namespace

void GoldRecordPanelScreen::OnLoadSuccessed() {
    mCtrl = View<GoldRecordPanelCtrl>();
    RegisterScreenClose(mCtrl->Exit_btn);
}

void GoldRecordPanelScreen::OnInit() {
    mCtrl->dict.clear();
    GetGoldRecordData();
}

void GoldRecordPanelScreen::GetGoldRecordData() {
    NetTool::PostAsync<LoginResponse, WithDrawRecordRoot>(
        NetToolConst::GETDRAWRECORD, GetGameDataControl::Instance().GetRequestInfo(),
        Weak([this](const WithDrawRecordRoot& root) { InitData(root); }), nullptr);
}

void GoldRecordPanelScreen::InitData(const WithDrawRecordRoot& root) {
    const auto n = static_cast<float>(root.data.size());
    // The height counts all records of the reply, before the filter below: 11 give 11 * 150 - 80 =
    // 1570, while 10 or fewer keep 1420.
    mCtrl->Content->transform.SetSizeDelta({0, n > 10 ? n * rowHeight - 80 : 1420});
    for (const WithDrawRecordDataItem& record : root.data) {
        const std::string key = std::to_string(record.id);
        if (mCtrl->dict.contains(key) || record.withdraw_type != goldWithdrawType)
            continue;
        const Ref<SceneObject> row = Assets::Get().Instantiate("Item/RecordItem", mCtrl->Content);
        row->GetComponent<RecordItem>()->Init(record.amount, record.status);
        mCtrl->dict.emplace(key, record);
    }
}
