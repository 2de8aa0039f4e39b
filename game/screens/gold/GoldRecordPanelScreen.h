#pragma once

#include "engine/ui/Button.h"
#include "framework/ui/ScreenBase.h"
#include "game/screens/gold/WithDrawRecordRoot.h"

#include <map>

class GoldRecordPanelCtrl : public UICtrlBase {
public:
    Ref<Button> Exit_btn;

    /// The rows already shown, by record id.
    std::map<std::string, WithDrawRecordDataItem> dict;
    Ref<SceneObject> Content;

    COMPONENT_FIELDS(UICtrlBase, Exit_btn, Content)
};

/// The gold withdrawal records, as the backend's withdrawal log gives them.
class GoldRecordPanelScreen final : public ScreenBase {
public:
    explicit GoldRecordPanelScreen(std::shared_ptr<ScreenParameter> param)
        : ScreenBase("GoldRecordPanel", std::move(param)) {}

    void GetGoldRecordData();

    /// Sizes the list and adds a row for each gold withdrawal not shown yet.
    void InitData(const WithDrawRecordRoot& root);

protected:
    void OnLoadSuccessed() override;
    void OnInit() override;

private:
    Ref<GoldRecordPanelCtrl> mCtrl;
};
