#pragma once

#include "engine/scene/SceneObject.h"

#include <vector>

/// One slot reel of digits: its digit objects roll down through five places, each pass showing the next digit,
/// until the reel is told to stop and the digit two past `nMoneny` comes round.
class GuideLottery : public Component {
public:
    /// The digit objects, each with a text.
    std::vector<Ref<SceneObject>> ArardImgArr;
    /// Places per second.
    float AniMoveSpeed = 3;
    std::vector<float> progress{0, 1, 2, 3};
    std::vector<Vec3> AniPosV3{{0, 240, 0}, {0, 120, 0}, {0, 0, 0}, {0, -120, 0}, {0, -240, 0}};
    bool isAutoStop = false;
    bool isStopUpdatePos = false;
    std::vector<Vec3> ve3pos;
    int nMoneny = 0;
    int nCount = 0;
    /// Seconds of the slowest phase before the reel may stop.
    float StopTime = 1;

    /// Puts the digits back and rolls: fast, slower, slow, then stop.
    void DrawFun();
    void SetMoveSpeed(float time);

    /// The local position of digit object `i` for its progress; a pass over the last place moves it back to the top
    /// with the next digit.
    Vec3 MovePosition(int i);

    COMPONENT_FIELDS(Component, ArardImgArr, AniMoveSpeed, progress, AniPosV3, isAutoStop, isStopUpdatePos, nMoneny,
                     nCount, StopTime)

protected:
    void Awake() override;
    void Start() override;
    void Update() override;

private:
    Routine Phases(float time);

    RoutineHandle phases;
};
