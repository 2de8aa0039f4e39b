#pragma once

#include "framework/core/SingletonTemplate.h"
#include "game/core/FreshGuideConfig.h"
#include "game/screens/tutorial/GuideStage.h"

#include <map>
#include <string>

/// Decides at every level start which tutorial step is due, remembers finished steps in the preferences store
/// ("FreshGuideConfig{id}" = 1), and opens one follow-up pop-up when no step is due. A started step stays in
/// `guideStage` until a completion resets it, so it starts again at each level start. Main thread only.
class GuideAndFunctionManger : public SingletonTemplate<GuideAndFunctionManger> {
public:
    FreshGuideConfig freshGuideConfig;
    GuideStage guideStage = GuideStage::Norml;
    OtherFunctionStage otherFunction = OtherFunctionStage::Norml;

    /// Starts the due step on the guide screen; when none is due, opens the withdrawal notice again while the
    /// guided withdrawal is owed, else the follow-up pop-up.
    void CheckGuideStage();

    /// Marks the step finished and saves at once; the running step and pop-up become Norml. The steps 101 and
    /// 102 check again at once, so that the next step of the same level follows. Finishing the withdrawal step
    /// leaves `functionStage.bGuideDraw` set: the withdrawal notice finishes it on opening and still has to send
    /// the guided withdrawal, whose success clears the flag.
    void CompleteGuideStep(int function_id);

    /// Whether the guided withdrawal's notice has been shown and its withdrawal not yet paid. Saved at once, so
    /// that a notice closed, or a game killed, before the claim leaves the withdrawal to be claimed later.
    static bool IsGuideDrawOwed();
    static void SetGuideDrawOwed(bool owed);

    /// Marks every value finished, saving after each; the running step and pop-up become Norml. No new check.
    void CompleteGuideStep(const std::map<int, int>& function_ids);

    /// Whether the step's row is on, unfinished and set for the player's level exactly. False while the table
    /// is not cached, which requests it.
    bool GetFunctionOpenStage(int function_id) const;

    static GuideStage GetGuideType(int guide_id);
    OtherFunctionStage GetOtherFunction() const;
    void OpenOtherPanel() const;
    GuideStage GetGuideStage() const { return guideStage; }

    void SetGuideConfig(const FreshGuideConfig& config) { freshGuideConfig = config; }

    /// Stores an integer preference and saves.
    static void SetAdData(const std::string& name, int n);

    /// The preference key of a step.
    static std::string StepKey(int function_id);

    /// Whether the step has been finished.
    static bool IsStepDone(int function_id);

private:
    /// Opens the withdrawal notice when the guided withdrawal is owed and the player record still offers it.
    static bool ReopenOwedNotice();
    static int LevelOf(const FreshGuideConfig::FreshGuideInfo& row);
    static void MarkDone(int function_id);
};
