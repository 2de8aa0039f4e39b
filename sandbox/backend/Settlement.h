#pragma once

#include "sandbox/backend/Session.h"

/// Settles a WeChat withdrawal that the account SDK passes on: "read_packet" (a tier of the withdraw list, the
/// chest coins or the level-task money, told apart by id), "auto_withdraw", "luck_withdraw" or "golden". Takes
/// the amount from its pot and records it; throws `Refusal` (409) when it is not due, (400) for an unknown kind.
Withdrawal Settle(Session& session, int64_t withdrawId, const std::string& type);
