#pragma once

#include "engine/ui/Button.h"
#include "engine/ui/ScrollRect.h"
#include "framework/ui/ScreenBase.h"
#include "game/screens/withdraw/RecordUIItem.h"

#include <vector>

/// A sample row of the records page.
struct RecordInfo {
    std::string recordName;
    std::string recordDate;
    int recordType = 0;
    std::string recordAmount;
};

class WithDrawRecordPanelCtrl : public UICtrlBase {
public:
    Ref<Button> btn_Close;
    Ref<ScrollRect> sv;
    Ref<RecordUIItem> recordUIItem;

    COMPONENT_FIELDS(UICtrlBase, btn_Close, sv, recordUIItem)
};

/// The withdrawal-records page, which shows six sample rows made on the client.
class WithDrawRecordPanelScreen final : public ScreenBase {
public:
    explicit WithDrawRecordPanelScreen(std::shared_ptr<ScreenParameter> param);

    std::vector<RecordInfo> recordInfos;

protected:
    void OnLoadSuccessed() override;
    void OnInit() override;

private:
    Ref<WithDrawRecordPanelCtrl> mCtrl;
};
