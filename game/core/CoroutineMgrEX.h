#pragma once

#include "framework/core/SingletonMono.h"
#include "game/core/CoroutineCtrl.h"

#include <map>
#include <memory>

/// Routines registered under integer ids, to be started, paused, stopped and restarted by id. They run on this
/// manager's object. Main thread only.
class CoroutineMgrEX : public SingletonMono<CoroutineMgrEX> {
public:
    /// Registers a controller for the routine, started at once with `autoStart`; returns its id.
    int Execute(Routine routine, bool autoStart);

    /// Starts the routine under a controller that is not registered.
    void ExecuteOnce(Routine routine);

    void StartExecute(int id);
    void PauseExecute(int id);
    void StopExecute(int id);
    void RestartExecute(int id);

    /// The registered controller, or null with an error logged.
    CoroutineCtrl* GetCtrl(int id);

    std::map<int, std::unique_ptr<CoroutineCtrl>> _ctrlDic;
};
