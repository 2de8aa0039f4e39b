/*
 * Registers a menu command that wipes the stored preferences; `Save` has to follow `DeleteAll`, as
 * it writes the emptied state out.
 */
#include "framework/gm/SetLocalStore.h"

#include "engine/base/Log.h"
#include "engine/storage/Preferences.h"

REGISTER_GM_COMMAND(ClassModule::Gameframe, SetLocalStore, GMCommand);
GM_COMMAND_INFO(SetLocalStore, "用户/清除本地数据");

void SetLocalStore::RequestProtocol(const std::vector<std::any>& inputs) {
    GMCommand::RequestProtocol(inputs);
    Preferences& preferences = Preferences::Get();
    preferences.DeleteAll();
    preferences.Save();
    Log::Info("完成本地数据清除");
}
