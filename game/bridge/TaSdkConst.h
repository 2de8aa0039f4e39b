#pragma once

/// Holds no constants yet: the analytics names are in `SdkEventConst` and `SdkUserConst`.
class TaSdkConst final {};
