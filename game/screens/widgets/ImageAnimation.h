#pragma once

#include "engine/scene/SceneEvent.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Image.h"

#include <vector>

namespace Wexlo {

/// Once stops after the frames; loop starts again at the first frame.
NAMED_ENUM(State1, once = 0, loop = 1);
NAMED_ENUM(State, idle = 0, playing = 1, pause = 2);

/// Frames shown one after another on the image of its object. In once mode it completes, hides its object and
/// goes idle when it reaches the last frame, which is therefore never shown; in loop mode it shows every frame and
/// starts again at the first. While `isDrag` is set it stands still.
class ImageAnimation : public Component {
public:
    State1 condition = State1::once;
    bool Play_Awake = false;
    bool isStop = true;
    bool isDragScrenn = false;
    State play_state = State::idle;
    Ref<Image> image;
    /// Frames per second.
    float frame_number = 10;
    std::vector<std::shared_ptr<Sprite>> sprit_arr;
    Vec2 firstPos;
    Vec2 secondPos;
    bool isDrag = false;
    SceneEvent onCompleteEvent;
    int index = 0;
    /// Seconds spent in the current frame, and seconds per frame.
    float tim = 0;
    float waittim = 0;
    bool isplay = false;

    void Play();
    void Pause();
    void Stop();
    void Replay();

    COMPONENT_FIELDS(Component, condition, Play_Awake, isStop, isDragScrenn, play_state, image, frame_number, sprit_arr,
                     firstPos, secondPos, isDrag, onCompleteEvent, index, tim, waittim, isplay)

protected:
    void Awake() override;
    void Update() override;

private:
    void Show(int frame);
};

} // namespace Wexlo
