/*
 * Enters the command in the console's game module under 用户/清除账号.
 */
#include "game/debug/SetCurrencyGMCommand.h"

REGISTER_GM_COMMAND(ClassModule::Game, SetCurrencyGMCommand, GMCommand);
GM_COMMAND_INFO(SetCurrencyGMCommand, "用户/清除账号");
