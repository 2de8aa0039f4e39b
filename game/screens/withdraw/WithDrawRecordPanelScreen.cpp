#include "game/screens/withdraw/WithDrawRecordPanelScreen.h"

#include "engine/base/Clock.h"
#include "engine/base/Format.h"
#include "engine/base/Random.h"

#include <fmt/format.h>

REGISTER_COMPONENT(WithDrawRecordPanelCtrl);
REGISTER_SCREEN(WithDrawRecordPanelScreen);

namespace {

constexpr int sampleRows = 6;

/// The local time as "2026-12-29 17:20:05".
std::string LocalNow() {
    const DateTime now = DateTime::FromUnixTime(Clock::Get().Now());
    return fmt::format("{}-{}-{} {}:{:02}:{:02}", now.year, now.month, now.day, now.hour, now.minute, now.second);
}

} // namespace

WithDrawRecordPanelScreen::WithDrawRecordPanelScreen(std::shared_ptr<ScreenParameter> param)
    : ScreenBase("WithDrawRecordPanel", std::move(param)) {
    for (int i = 0; i < sampleRows; ++i)
        recordInfos.push_back({"新手专享提现", LocalNow(), Random::Get().Range(0, 3), ToText(0.3f)});
}

void WithDrawRecordPanelScreen::OnLoadSuccessed() {
    mCtrl = View<WithDrawRecordPanelCtrl>();
}

void WithDrawRecordPanelScreen::OnInit() {
    RegisterScreenClose(mCtrl->btn_Close);
    for (const RecordInfo& info : recordInfos) {
        const Ref<RecordUIItem> row = Instantiate(mCtrl->recordUIItem, mCtrl->sv->content);
        row->Object().SetActive(true);
        row->Init(info.recordName, info.recordDate, info.recordType, info.recordAmount);
    }
}
