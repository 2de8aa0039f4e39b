/*
 * Controls a routine through the state on its `CoroutineItem`: `Start` launches the item's `Body`
 * on `_mono`, and the other calls steer that run by changing the state it checks.
 */
#include "game/core/CoroutineCtrl.h"

#include "engine/scene/SceneObject.h"

CoroutineCtrl::CoroutineCtrl(Ref<Component> mono, Routine routine)
    : _item(SceneObject::Create("CoroutineItem")->AddComponent<CoroutineItem>()), _mono(std::move(mono)),
      _routine(std::make_shared<Routine>(std::move(routine))), id(_id++) {}

void CoroutineCtrl::Start() {
    // Set before the launch, so that `Body` passes its waiting loop at once.
    _item->State = CoroutineItem::CoroutineState::RUNNING;
    _coroutine = _mono->StartRoutine(_item->Weak(_item->Body(_routine)));
}

void CoroutineCtrl::Pause() {
    _item->State = CoroutineItem::CoroutineState::PASUED;
}

void CoroutineCtrl::Stop() {
    _item->State = CoroutineItem::CoroutineState::STOP;
}

void CoroutineCtrl::Continue() {
    _item->State = CoroutineItem::CoroutineState::RUNNING;
}

void CoroutineCtrl::ResetStart() {
    if (!_coroutine.IsDone())
        _coroutine.Stop();
    Start();
}

void CoroutineCtrl::ResetData() {
    id = _id++;
}
