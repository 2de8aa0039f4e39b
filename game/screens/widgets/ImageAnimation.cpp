#include "game/screens/widgets/ImageAnimation.h"

#include "engine/base/Log.h"
#include "engine/scene/Time.h"

namespace Wexlo {

REGISTER_COMPONENT(ImageAnimation);

void ImageAnimation::Awake() {
    image = Object().GetComponent<Image>();
    index = 0;
    tim = 0;
    play_state = State::idle;
    isplay = false;
    waittim = frame_number > 0 ? 1 / frame_number : 0;
    if (!image) {
        Log::Info("Image为空，请添加Image组件！！！");
        return;
    }
    if (sprit_arr.empty())
        Log::Info("sprite数组为0，请给sprite数组添加元素！！！");
    Show(0);
    if (Play_Awake && play_state == State::idle)
        Play();
}

void ImageAnimation::Update() {
    if (isDrag || sprit_arr.empty() || !image)
        return;
    if (play_state == State::pause && isplay)
        play_state = State::playing;
    if (play_state == State::idle && isplay) {
        play_state = State::playing;
        index = 0;
    }
    if (play_state != State::playing)
        return;
    tim += Time::Get().DeltaTime();
    if (tim < waittim)
        return;
    ++index;
    tim = 0;
    const int count = static_cast<int>(sprit_arr.size());
    if (condition == State1::loop) {
        if (index >= count)
            index = 0;
        Show(index);
        return;
    }
    if (index >= count - 1) {
        onCompleteEvent.Invoke();
        play_state = State::idle;
        Object().SetActive(false);
        return;
    }
    Show(index);
}

void ImageAnimation::Play() {
    if (play_state != State::idle)
        return;
    isplay = true;
    index = 0;
}

void ImageAnimation::Pause() {
    isplay = false;
    play_state = State::pause;
}

void ImageAnimation::Stop() {
    isplay = false;
    play_state = State::idle;
    index = 0;
    tim = 0;
    if (!image) {
        Log::Info("Image为空，请赋值");
        return;
    }
    Show(0);
}

void ImageAnimation::Replay() {
    play_state = State::playing;
    isplay = true;
    index = 0;
    tim = 0;
    Show(0);
}

void ImageAnimation::Show(int frame) {
    if (image && frame >= 0 && frame < static_cast<int>(sprit_arr.size()))
        image->sprite = sprit_arr[static_cast<size_t>(frame)];
}

} // namespace Wexlo
