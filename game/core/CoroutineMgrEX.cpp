/*
 * Keeps controllers by id, so that callers can steer a routine with a plain number. `Execute`
 * registers one, and the later calls find it through `GetCtrl`, which logs an unknown id and
 * returns null, making the call do nothing.
 */
#include "game/core/CoroutineMgrEX.h"

#include "engine/base/Log.h"

REGISTER_COMPONENT(CoroutineMgrEX);

int CoroutineMgrEX::Execute(Routine routine, bool autoStart) {
    auto ctrl = std::make_unique<CoroutineCtrl>(this, std::move(routine));
    // Read before the move below empties `ctrl`.
    const int id = ctrl->ID();
    CoroutineCtrl& registered = *(_ctrlDic[id] = std::move(ctrl));
    // Without `autoStart` the routine stays idle until `StartExecute` is called with the returned
    // id.
    if (autoStart)
        registered.Start();
    return id;
}

void CoroutineMgrEX::ExecuteOnce(Routine routine) {
    // The run holds the routine, so the controller itself need not outlive this call.
    CoroutineCtrl(this, std::move(routine)).Start();
}

void CoroutineMgrEX::StartExecute(int id) {
    if (CoroutineCtrl* ctrl = GetCtrl(id))
        ctrl->Start();
}

void CoroutineMgrEX::PauseExecute(int id) {
    if (CoroutineCtrl* ctrl = GetCtrl(id))
        ctrl->Pause();
}

void CoroutineMgrEX::StopExecute(int id) {
    if (CoroutineCtrl* ctrl = GetCtrl(id))
        ctrl->Stop();
}

void CoroutineMgrEX::RestartExecute(int id) {
    if (CoroutineCtrl* ctrl = GetCtrl(id))
        ctrl->ResetStart();
}

CoroutineCtrl* CoroutineMgrEX::GetCtrl(int id) {
    const auto found = _ctrlDic.find(id);
    if (found != _ctrlDic.end())
        return found->second.get();
    Log::Error("当前id不存在,id:{0}", id);
    return nullptr;
}
