#pragma once

#include <optional>

namespace qz {

void AtModuleReset(void (*reset)());

// The one instance of a module's state struct, made on first use.
template <typename State>
State& StateOf() {
    static std::optional<State> state;
    if (!state) {
        state.emplace();
        AtModuleReset([] { state.reset(); });
    }
    return *state;
}

// Destroys all of them, the newest first, and with them the windows that they own. After that the program
// could start again as if for the first time, which is what its tests do.
void ResetModuleStates();

}  // namespace qz
