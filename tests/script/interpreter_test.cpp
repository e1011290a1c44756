/*
 * Compiles short scripts and runs them a frame at a time against a host whose callbacks write what
 * they receive into a list of calls. Results are read from that list, from the models, and from
 * the runtime, which keeps the variables, the queued images and the place to resume at. Start
 * begins a new runtime and runs one frame; Frame continues it.
 */
#include "script/interpreter.h"

#include "base/format.h"
#include "script/animation_tick.h"
#include "script/compiler.h"
#include "support/matchers.h"
#include "support/sample_scripts.h"

namespace qz {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

class Interpreter : public testing::Test {
protected:
    Interpreter() {
        // The returned callback keeps only a view of its label, so the label has to outlive the
        // fixture, as a string literal does.
        const auto noteVector = [this](std::string_view what) {
            return [this, what](Vec3 v) {
                calls.push_back(Format("%s %1.0f %1.0f %1.0f", what, v.x, v.y, v.z));
            };
        };
        host.queueText = [this](Point at, std::string_view text) {
            calls.push_back(Format("text %d %d %s", at.x, at.y, text));
        };
        host.setCameraEye = noteVector("eye");
        host.setCameraTarget = noteVector("target");
        host.setLightPosition = noteVector("light");
        host.changeFolder = [this](std::string_view name) { calls.push_back(Format("folder %s", name)); };
        host.loadImage = [this](int handle, std::string_view name) {
            calls.push_back(Format("image %d %s", handle, name));
        };
        // Two motions make 0 and 1 the valid motion numbers of a loaded model.
        host.loadModel = [this](int slot, std::string_view name) {
            calls.push_back(Format("model %d %s", slot, name));
            models.at(slot).emplace().motions.resize(2);
        };
    }

    // Runs the first frame.
    void Start(std::string_view source) {
        // Only the runtime is replaced: models and recorded calls carry over to a later Start in
        // the same test.
        runtime = StartScript(std::get<ScriptProgram>(CompileSource(source)));
        Frame();
    }

    void Frame() { RunScriptFrame(runtime, models, host); }

    ScriptRuntime runtime;
    PolyModelSlots models;
    ScriptHost host = IdleScriptHost();
    std::vector<std::string> calls;
};

TEST_F(Interpreter, CarriesOutEveryCommand) {
    Start(kScriptOfEveryCommand);
    EXPECT_THAT(calls, ElementsAre("folder 絵", "image 5 ソ.png", "model 2 熊.QZP", "eye 3 5 6",
                                   "target 7 3 8", "light 9 1 3", "text 10 20 表%s"));
    EXPECT_EQ(models[2]->placement, (Placement{{3, 1, -2}, {0, 3, 9}, {2, 2, 3}}));
    EXPECT_FALSE(models[2]->draw.lighting);
    EXPECT_EQ(models[2]->playhead.motion, 1);
    EXPECT_EQ(models[2]->vertexBufferMode, VBMODE_BONE_PAIRS);
    EXPECT_EQ(runtime.values[0], 3);

    // From the second frame on UP is held, which takes the first variable from 3 to a third.
    host.isKeyDown = [](ui::Key key) { return key == ui::Key::UP; };
    Frame();
    EXPECT_FLOAT_EQ(runtime.values[0], 1.0f / 3);
    EXPECT_THAT(runtime.imageQueue, ElementsAre(ImageDrawRequest{5, {3, 20}}));
}

// Remainders and comparisons work on whole numbers: -7 % 3.9 is -7 % 3 = -1, 0.5 becomes a zero
// divisor that yields 0, and 2.9 equals 2.1. An unknown operator leaves the variable as it was,
// but an unknown comparison lets the next line run. A failed condition without End skips one line,
// so "If 2.9 > 2.1" leaves x at 0 + 2 = 2.
TEST_F(Interpreter, CalculatesAndCompares) {
    const std::pair<std::string_view, float> cases[] = {
        {"x = 1.5 + 2", 3.5f},
        {"x = 1.5 - 2", -0.5f},
        {"x = 1.5 * 3", 4.5f},
        {"x = 1 / 0", std::numeric_limits<float>::infinity()},
        {"x = 5\nx = 1 = 2", 5},
        {"x = -7\nx = x % 3.9", -1},
        {"x = 7 % 0.5", 0},
        {"x = -1e30\ny = -1\nx = x % y", 0},
        {"y = 0 / 0\nx = y % y", 0},
        {"If 2.9 = 2.1\nx = 1", 1},
        {"If 2.9 > 2.1\nx = 1\nx = x + 2", 2},
        {"If 3 < 2\nx = 1\nx = 2\nEnd\nx = x + 4", 4},
        {"If -3 < 2\nx = 1\nx = 2\nEnd\nx = x + 4", 6},
        {"If 1 ? 2\nx = 1", 1},
        {"If 1 = 2", 0},
    };
    for (const auto& [lines, value] : cases) {
        Start(Format("Var x\nVar y\n%s", lines));
        EXPECT_EQ(runtime.values[0], value) << lines;
        EXPECT_FALSE(runtime.running) << lines;
    }
}

// A round of the loop is three statements, label included. The first 1000 hold 333 additions; the
// next frame resumes right at an addition, and 2000 statements hold 667.
TEST_F(Interpreter, AFrameEndsAtScreenDrawOrAfterAThousandStatements) {
    Start("*loop\nx = x + 1\nGo *loop\nVar x");
    EXPECT_EQ(runtime.values[0], 333);
    Frame();
    EXPECT_EQ(runtime.values[0], 667);

    Start("Var x\nScreenDraw\nx = 1\nScreenDraw");
    EXPECT_EQ(runtime.values[0], 0);
    Frame();
    EXPECT_EQ(runtime.values[0], 1);
    // The frame stopped at ScreenDraw, so the end of the program is noticed only in the next one.
    EXPECT_TRUE(runtime.running);
    Frame();
    EXPECT_FALSE(runtime.running);

    Start(std::string(kStatementsPerFrame, '\n'));
    EXPECT_FALSE(runtime.running) << "a program as long as the budget ends in its first frame";
}

TEST_F(Interpreter, IgnoresWhatDoesNotExist) {
    Start(
        "PolyLoad 17 a\nPolyLoad -1 a\nPolyLoad 1e30 a\nImgLoad 1024 a\nImgLoad -1 a\nImgDraw 99999999999 0 "
        "0\n"
        "PolyPos 0 1 2 3\nPolyPos 17 1 2 3");
    EXPECT_THAT(calls, IsEmpty());
    EXPECT_THAT(runtime.imageQueue, IsEmpty());

    // Slot 16 is accepted where 17 was not. Motions and buffer modes out of range leave the loaded
    // model's values unchanged.
    Start("PolyLoad 16 a\nPolyMotion 16 -1\nPolyMotion 16 2\nPolyMotion 16 1e30\nPolyVB 16 4\nPolyVB 16 -1");
    EXPECT_EQ(models[16]->playhead.motion, 0);
    EXPECT_EQ(models[16]->vertexBufferMode, VBMODE_ARRAYS);
}

TEST(AnimationTick, MovesWhatIsShownOnByOneFrame) {
    Scene scene;
    // Both names are references into the scene, so they show each tick's result: 58 moves to 59
    // and then wraps to 0.
    int& frame = scene.polyModels[3].emplace().playhead.frame = 58;
    const int& hiddenFrame = scene.objects2D[0].emplace().playhead.frame;
    TickAnimations(scene);
    EXPECT_EQ(frame, 59);
    TickAnimations(scene);
    EXPECT_EQ(frame, 0);
    EXPECT_EQ(hiddenFrame, 0);
}

}  // namespace
}  // namespace qz
