#pragma once

#include <string>
#include <vector>

/// Runs this program again with the arguments, so that a measure has a process, a launch and a peak memory of its
/// own. Gives what the run printed on standard output; throws, naming the arguments, when it does not end well.
std::string RunSelf(const std::vector<std::string>& arguments);
