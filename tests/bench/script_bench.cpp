/*
 * Times compiling a script of the largest size, and running it frame by frame. Both benchmarks use
 * the text from FullScript, and the runtime keeps its state from one frame to the next.
 */
#include <benchmark/benchmark.h>

#include "base/format.h"
#include "bench/budget.h"
#include "script/compiler.h"
#include "support/sample_scripts.h"

namespace qz {
namespace {

using namespace std::chrono_literals;

// As many lines, labels and variables as a script can have. Every line is executed.
std::string FullScript() {
    std::string source;
    for (int number = 0; number < kMaxScriptVariables; ++number) {
        // Each turn adds ten lines. The variable grows by 1.5 before the test, so the block under
        // If is entered.
        const std::string name = Format("変数%d", number);
        source += Format("*場面%d\nVar %s\n%s = %s + 1.5\nIf %s > 0\n", number, name, name, name, name);
        source += Format("PolyPos 0 %s 0 -2\nImgDraw 3 %s 20\nFont 10 20 こんにちは\nEnd\n", name, name);
        // The last block jumps back to label 0, so the script never runs out.
        source += Format("CameraS %s 10 -50\nGo *場面%d\n", name, (number + 1) % kMaxScriptLabels);
    }
    return source;
}

void CompileScript(benchmark::State& state) {
    const std::string source = FullScript();
    while (state.KeepRunning())
        benchmark::DoNotOptimize(CompileSource(source));
}
BENCHMARK(CompileScript);

void RunScript(benchmark::State& state) {
    // std::get throws if compiling gave anything other than a program, so a faulty script can't be
    // timed.
    ScriptRuntime runtime = StartScript(std::get<ScriptProgram>(CompileSource(FullScript())));
    PolyModelSlots models{PolyModel{}};
    const ScriptHost host = IdleScriptHost();
    while (state.KeepRunning())
        RunScriptFrame(runtime, models, host);
}
BENCHMARK(RunScript);

const Budgets kBudgets{
    TimeBudget("Compile a script of 1,000 lines", "CompileScript", 5ms),
    TimeBudget("Run 1,000 statements", "RunScript", 50us),
};

}  // namespace
}  // namespace qz
