#pragma once

#include "engine/text/Text.h"
#include "engine/ui/Button.h"
#include "framework/ui/ScreenBase.h"
#include "game/screens/redpacket/RedpacketData.h"

/// The server's amounts of the level's red packet.
struct RedPacketParam : ScreenParameter {
    RedPacketParam() = default;
    RedPacketParam(int create_time, double reward, double actual_reward)
        : create_time(create_time), reward(reward), actual_reward(actual_reward) {}

    /// Seconds since 1970 UTC.
    int create_time = 0;

    /// Yuan.
    double reward = 0;
    double actual_reward = 0;
};

class RedPacketPanelCtrl : public UICtrlBase {
public:
    Ref<Text> txt_RewardAmount;
    Ref<Text> Red_txt;
    Ref<Text> Time_txt;
    Ref<Text> Tips_txt;
    Ref<Button> btn_ADClame;
    Ref<Button> btn_NormalClame;
    Ref<Button> Next_btn;
    Ref<Button> Lottery_btn;
    Ref<SceneObject> GoldTips_obj;

    /// The local claims' group and the server claim's group: the panel shows one of them.
    Ref<SceneObject> obj_Local;
    Ref<SceneObject> obj_Server;

    /// The panel always offers the server claim, also outside the tutorial.
    bool isServerClame = false;

    /// Seconds left on the countdown.
    float nTime = 0;

    /// The real time of the last ad claim, in seconds.
    float clickTime = -1;

    COMPONENT_FIELDS(UICtrlBase, txt_RewardAmount, Red_txt, Time_txt, Tips_txt, btn_ADClame, btn_NormalClame, Next_btn,
                     Lottery_btn, GoldTips_obj, obj_Local, obj_Server, isServerClame)
};

/// The pop-up at the end of a level: a red packet of a random 20 to 50 yuan, claimed doubled or plain into the
/// local balance, after which the next level starts. While the tutorial's step 201 runs, or when its template
/// says so, it offers the server claim instead: the verified amounts, claimed through the backend, doubled after
/// a rewarded ad. A tap on the mask does nothing.
class RedPacketPanelScreen final : public ScreenBase {
public:
    explicit RedPacketPanelScreen(std::shared_ptr<ScreenParameter> param);

    /// The local red packet in yuan, drawn once when the panel is made.
    float redPacketReward = 0;

    void OnClickMask() override {}

    // The server claim.

    /// Lays the panel out for the server claim: amounts, stage hint, guide and feed ad.
    void SetGuideStage();

    /// Points the guide at the doubled claim (bGuide), or shows the plain claim 3 s later.
    void GuideStep(bool bGuide);

    /// The doubled server claim: through the guide in step 201, otherwise after a completed rewarded ad.
    void SeeAd();

    /// The plain server claim, with the rewarded and interstitial ad rules of the stage.
    void AdNextPlay();
    void PlayInterstitialAd();

    /// Closes the feed ad and posts the claim.
    void RedetDataUpLoding(bool bSeeAd);

    /// Posts the claim; a reply that reports success with its amounts plays the reward and closes the panel.
    void RedpacketDataUpdate(bool bSeeAd);
    void UpLoadingTrack(const RedpacketLevelData& reply, bool bSeeAd);
    void UpdateData(float money, bool bIsSee, int golden);

    /// Starts the countdown of the day that follows `create_time` (seconds since 1970 UTC).
    void CheckGuideTime(int create_time);

protected:
    void OnLoadSuccessed() override;
    void OnInit() override;

private:
    void OnADClame();
    void OnNormalClame();
    void Claim(float amount);
    bool IsDoubleClick();
    void ShowFeed();
    Routine Timeer();

    Ref<RedPacketPanelCtrl> mCtrl;
    std::shared_ptr<RedPacketParam> mParam;
    bool isClaimed = false;

    /// A server claim has been sent and not yet refused.
    bool isPosting = false;
};
