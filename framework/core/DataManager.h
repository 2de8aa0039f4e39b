#pragma once

#include "framework/core/COfficerConfig.h"
#include "framework/core/SingletonTemplate.h"

/// The framework's own request for a server table: the officer table, which it asks for and then only logs.
class DataManager : public SingletonTemplate<DataManager> {
public:
    /// Posts the table request for "OfficerConfig" through the envelope form, in routine group `Net`. A failure
    /// goes unheard.
    void GetGameConfig();

private:
    void OnCofficerConfigResponse(const COfficerConfig& reply);
};
