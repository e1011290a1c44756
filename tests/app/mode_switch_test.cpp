#include <algorithm>
#include <cstdlib>

#include "platform/gpu/device.h"
#include "shell/modes.h"
#include "support/live_heap.h"
#include "support/scenario/scenario.h"

namespace qz {
namespace {

constexpr const char* kModeSelector = "編集モード";

// A longer run: QUAZIBO_MODE_ROUNDS=200.
int Rounds() {
    const char* rounds = std::getenv("QUAZIBO_MODE_ROUNDS");
    return rounds ? std::max(1, std::atoi(rounds)) : 12;
}

// A round adds a line to the program log, some 500 bytes. A dialog, an image or a model that one of its
// twenty changes left behind each time would add kilobytes, and add them in every round. Other growth comes
// in some rounds and not in others, as the toolkit, the window system and the graphics driver take blocks
// that they keep or hold for a while, most often on a busy machine: the round that grew least tells.
constexpr long kMostGrowthOfTheLeastRound = 3072;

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

// A window, a control, a texture, a model's buffer or the memory that a mode made anew each time it was
// entered would stay behind in every round.
TEST_F(ModeSwitch, ChangingThroughAllModesOverAndOverLeavesNoWindowDeviceObjectOrMemoryBehind) {
    // A view of the movie's, which the movie and the editors open again each time they are entered.
    Click("ムービー", kModeSelector);
    ChooseMenu({"View", "追加"});
    // What a mode makes once and keeps is made in the first round.
    ChangeThroughAllModes();
    const ToolkitObjects toolkit = CountToolkitObjects();
    const gpu::LiveObjects device = gpu::CountLiveObjects();
    std::vector<long> growth;
    for (int round = 0; round < Rounds(); ++round) {
        const size_t before = LiveHeapBytes();
        ChangeThroughAllModes();
        growth.push_back(static_cast<long>(LiveHeapBytes()) - static_cast<long>(before));
    }
    EXPECT_EQ(CountToolkitObjects(), toolkit);
    EXPECT_EQ(gpu::CountLiveObjects(), device);
    EXPECT_LT(std::ranges::min(growth), kMostGrowthOfTheLeastRound)
        << "bytes that each round added: " << testing::PrintToString(growth);
}

}  // namespace
}  // namespace qz
