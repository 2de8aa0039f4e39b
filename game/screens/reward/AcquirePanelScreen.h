#pragma once

#include "engine/text/Text.h"
#include "engine/ui/Button.h"
#include "framework/ui/ScreenBase.h"

/// What a reward pop-up shows: the amount in yuan, the gold ingots, and which animation its claim plays (0 cash
/// and gold, 1 gold only, 2 cash only).
struct AcquireParam : ScreenParameter {
    AcquireParam() = default;
    AcquireParam(int nType, float nMoneny, int nGolden) : nType(nType), nGolden(nGolden), nMoneny(nMoneny) {}

    int nType = 0;
    int nGolden = 0;
    float nMoneny = 0;
};

class AcquirePanelCtrl : public UICtrlBase {
public:
    Ref<Text> Red_txt;
    Ref<Text> Gold_txt;
    Ref<Button> ShowGet_btn;
    Ref<SceneObject> obj_Gold;
    Ref<SceneObject> obj_Red;

    COMPONENT_FIELDS(UICtrlBase, Red_txt, Gold_txt, ShowGet_btn, obj_Gold, obj_Red)
};

/// The pop-up that ends every grant of money or gold: it shows the amounts with a plus sign, and its claim flies
/// the icons to the currency bar and refreshes the player record.
class AcquirePanelScreen final : public ScreenBase {
public:
    explicit AcquirePanelScreen(std::shared_ptr<ScreenParameter> param)
        : ScreenBase("AcquirePanel", std::move(param)) {}

    /// Stores the grant and fills the rows: the gold row only while the gold feature is open, each row only for
    /// an amount that is not 0.
    void UpdatePanel(int nType, float nMoneny, int nGolden);

protected:
    void OnLoadSuccessed() override;
    void OnInit() override;

private:
    void ShowFeed();
    void OnGet();

    Ref<AcquirePanelCtrl> mCtrl;
    std::shared_ptr<AcquireParam> mParam;
    int nType = 0;
    float nMoneny = 0;
    int nGolden = 0;
};
