#pragma once

#include <string>

/// Writes a preferences file that marks every tutorial step done, into a data folder that holds none yet, so that
/// a fresh player's first taps reach the board instead of the tutorial's guide. A folder that already holds
/// preferences is left alone.
void MarkTutorialDone(const std::string& dataFolder);
