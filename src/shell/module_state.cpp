/*
 * Keeps a stack of destructors for the states that StateOf has made, and unwinds it.
 */
#include "shell/module_state.h"

#include <vector>

namespace qz {
namespace {

std::vector<void (*)()> resets;

}  // namespace

void AtModuleReset(void (*reset)()) {
    resets.push_back(reset);
}

void ResetModuleStates() {
    while (!resets.empty()) {
        // Popped first, so a state remade during its reset is pushed and destroyed too.
        const auto reset = resets.back();
        resets.pop_back();
        reset();
    }
}

}  // namespace qz
