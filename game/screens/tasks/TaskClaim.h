#pragma once

#include "game/screens/tasks/TaskRecords.h"

#include <optional>

/// The body of a task claim with the player's user id and the product id, both numbers. None, with a warning,
/// when either stored text is not a number: the claim is then not sent.
std::optional<PostDailyTaskItem> TaskClaimBody(int taskId, bool isAdReward);
