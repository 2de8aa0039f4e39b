/*
 * Moves one tile into its cell. Move restarts a single routine, which sets the cell first, then
 * moves the transform, and calls OnDropIn once the tile is in place.
 */
#include "game/core/board/MoveSweet.h"

#include "engine/scene/Time.h"
#include "game/core/board/CubeClearControl.h"
#include "game/core/board/GameCubeCollect.h"

REGISTER_COMPONENT(MoveSweet);

void MoveSweet::Awake() {
    sweet = Object().GetComponent<GameCubeCollect>();
}

void MoveSweet::Move(int x, int y, float seconds) {
    moveCoroutine.Stop();
    moveCoroutine = StartRoutine(MoveCoroutine(x, y, seconds));
}

Routine MoveSweet::MoveCoroutine(int x, int y, float seconds) {
    sweet->SetX(x);
    sweet->SetY(y);
    Transform& transform = GetTransform();
    const Vec3 start = transform.Position() + Vec3(0, 4, 0);
    const Vec3 end = sweet->cubeClearControl->CorrectPosition(x, y);
    // Zero or negative seconds skip the loop, which avoids the division and places the tile at
    // once.
    for (float t = 0; t < seconds;) {
        t += Time::Get().DeltaTime();
        transform.SetPosition(Lerp(start, end, Clamp01(t / seconds)));
        if (t < seconds)
            co_await NextFrame();
    }
    transform.SetPosition(end);
    sweet->OnDropIn();
}
