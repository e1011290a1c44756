#pragma once

#include <string>

namespace qz {

// The first line opens the log window. It outlives the mode, and once the user has closed it, it stays
// hidden.
void AppendLogLine(std::string line);

}  // namespace qz
