#pragma once

#include <string>

namespace qz {

// The first line opens the log window. It outlives the mode, and once the user has closed it, it stays
// hidden.
void AppendLogLine(std::string line);

// While another mode is current, the log keeps its lines out of the way of that mode's windows; the program
// mode shows it again as it was left.
void PutLogAway();
void BringLogBack();

}  // namespace qz
