#include <cstdlib>

#include "platform/gpu/device.h"
#include "shell/modes.h"
#include "support/scenario/scenario.h"

namespace qz {
namespace {

constexpr const char* kModeSelector = "編集モード";

// A longer run: QUAZIBO_MODE_ROUNDS=200.
int Rounds() {
    const char* rounds = std::getenv("QUAZIBO_MODE_ROUNDS");
    return rounds ? std::atoi(rounds) : 12;
}

class ModeSwitch : public Scenario {
protected:
    // Every mode that can be chosen, and in each editor every sub-mode from the one it starts in and back to
    // it.
    void ChangeThroughAllModes() {
        for (const ControlInfo& mode : EnabledControls(kModeSelector)) {
            Click(mode.id, kModeSelector);
            Rest();
            const char* editor = Mode().main == MODE_2D_MODEL   ? "２Ｄモデル"
                                 : Mode().main == MODE_3D_MODEL ? "３Ｄモデル"
                                                                : nullptr;
            if (!editor)
                continue;
            std::vector<ControlInfo> subModes = EnabledControls(editor);
            std::ranges::rotate(subModes, subModes.begin() + 1);
            for (const ControlInfo& subMode : subModes) {
                Click(subMode.id, editor);
                Rest();
            }
        }
    }
};

// A window, a control, a texture or a model's buffer that a mode made anew each time it was entered would
// stay behind in every round.
TEST_F(ModeSwitch, ChangingThroughAllModesOverAndOverLeavesNoWindowOrDeviceObjectBehind) {
    // What a mode makes once and keeps is made in the first round.
    ChangeThroughAllModes();
    const ToolkitObjects toolkit = CountToolkitObjects();
    const gpu::LiveObjects device = gpu::CountLiveObjects();
    for (int round = 0; round < Rounds(); ++round)
        ChangeThroughAllModes();
    EXPECT_EQ(CountToolkitObjects(), toolkit);
    EXPECT_EQ(gpu::CountLiveObjects(), device);
}

}  // namespace
}  // namespace qz
