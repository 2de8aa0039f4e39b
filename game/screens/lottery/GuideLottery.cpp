/*
 * Rolls a reel of digits: Update advances the progress of the digit objects, and MovePosition
 * turns it into a point between two neighbouring AniPosV3 places. DrawFun clears both stop flags
 * and starts Phases, which lowers the speed in steps and then sets isAutoStop. From then on, the
 * wrap that brings round the stop digit sets isStopUpdatePos, which freezes the whole reel until
 * DrawFun or Start clears it.
 */
#include "game/screens/lottery/GuideLottery.h"

#include "engine/scene/Time.h"
#include "engine/text/Text.h"

#include <algorithm>
#include <cmath>

REGISTER_COMPONENT(GuideLottery);

void GuideLottery::Awake() {
    ve3pos.clear();
    for (const Ref<SceneObject>& digit : ArardImgArr)
        ve3pos.push_back(digit->transform.Position());
}

void GuideLottery::Start() {
    isAutoStop = false;
    isStopUpdatePos = false;
}

void GuideLottery::Update() {
    if (isStopUpdatePos)
        return;
    const size_t count = std::min(ArardImgArr.size(), progress.size());
    for (size_t i = 0; i < count && !isStopUpdatePos; ++i) {
        progress[i] += Time::Get().DeltaTime() * AniMoveSpeed;
        ArardImgArr[i]->transform.SetLocalPosition(MovePosition(static_cast<int>(i)));
    }
}

// The digits run 0 to 9 and round again, so the stop digit is taken round too: a reel that is to stop on 8 or 9
// would otherwise never stop.
Vec3 GuideLottery::MovePosition(int i) {
    float& at = progress[static_cast<size_t>(i)];
    const int a = static_cast<int>(std::floor(at));
    if (a > 3) {
        // Keeps the fraction, so 4.2 becomes 0.2 and the object re-enters at the top.
        at -= static_cast<float>(a);
        nCount = (nCount + 1) % 10;
        if (const Ref<Text> text = ArardImgArr[static_cast<size_t>(i)]->GetComponentInChildren<Text>())
            text->text = std::to_string(nCount);
        // With nMoneny 8 the reel stops as nCount reaches 0.
        if (nCount == (nMoneny + 2) % 10 && isAutoStop)
            isStopUpdatePos = true;
        return AniPosV3.front();
    }
    const size_t from = static_cast<size_t>(std::max(a, 0));
    return Lerp(AniPosV3[from], AniPosV3[from + 1], std::clamp(at - static_cast<float>(a), 0.0f, 1.0f));
}

void GuideLottery::DrawFun() {
    isAutoStop = false;
    isStopUpdatePos = false;
    for (size_t i = 0; i < ArardImgArr.size() && i < ve3pos.size(); ++i)
        ArardImgArr[i]->transform.SetPosition(ve3pos[i]);
    SetMoveSpeed(1.2f);
}

void GuideLottery::SetMoveSpeed(float time) {
    // An older routine left running would go on changing the speed and could allow the stop too
    // early.
    phases.Stop();
    phases = StartRoutine(Phases(time));
}

Routine GuideLottery::Phases(float time) {
    AniMoveSpeed = 15;
    co_await WaitForSeconds(time);
    AniMoveSpeed = 10;
    co_await WaitForSeconds(time);
    AniMoveSpeed = 5;
    co_await WaitForSeconds(StopTime);
    isAutoStop = true;
}
