/*
 * Turns arbitrary bytes into a script and takes it as far as it gets: ExerciseScript stops early
 * if the bytes are no source text, and calls Run only if the text compiles. Beyond the two
 * expectations, an input passes by not crashing.
 */
#include <gtest/gtest.h>

#include "fuzz/target.h"
#include "script/compiler.h"
#include "script/qzs.h"
#include "script/source_text.h"
#include "support/sample_scripts.h"

namespace qz {
namespace {

constexpr int kFrames = 3;

void Run(ScriptProgram program) {
    PolyModelSlots models;
    ScriptHost host = IdleScriptHost();
    host.loadModel = [&](int slot, std::string_view) {
        if (!models.at(slot))
            models[slot].emplace();
    };
    ScriptRuntime runtime = StartScript(std::move(program));
    for (int frame = 0; frame < kFrames; ++frame) {
        // The key is up, down and up again over the three frames, so a script meets both edges of
        // a press.
        host.isKeyDown = [frame](ui::Key) { return frame == 1; };
        RunScriptFrame(runtime, models, host);
    }
}

void ExerciseScript(ByteSpan file) {
    const std::optional<SourceText> source = ReadSourceText(file);
    if (!source)
        return;
    EXPECT_EQ(FindUnstorableLine(source->text), std::nullopt);
    EXPECT_EQ(ReadSourceText(WriteSourceText(*source)).value().text, source->text);

    const CompiledScript compiled = CompileSource(source->text);
    if (const auto* program = std::get_if<ScriptProgram>(&compiled)) {
        WriteQzs(*program);
        Run(*program);
    }
}

const FuzzTargets kTargets{
    {"script", [] { return std::vector<Bytes>{WriteSourceText({std::string(kScriptOfEveryCommand)})}; },
     ExerciseScript}};

}  // namespace
}  // namespace qz
