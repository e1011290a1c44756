/*
 * Runs the benchmarks and judges them against the declared budgets, which static constructors have
 * collected before main starts. Measurements takes the place of the usual console output and
 * gathers the values of each repetition under the benchmark's name. Judge then looks up a value
 * and its baseline, prints a row and tells whether the limit holds. The exit code is a success
 * only if something ran and no judged budget was missed or left unmeasured.
 */
#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <map>
#include <optional>

#include <benchmark/benchmark.h>

#include "bench/budget.h"

namespace qz {
namespace {

// Keeps every repetition of every benchmark instead of printing it.
class Measurements : public benchmark::BenchmarkReporter {
public:
    bool ReportContext(const Context&) override { return true; }

    void ReportRuns(const std::vector<Run>& runs) override {
        for (const Run& run : runs) {
            // Skips the aggregates, such as the mean, which would otherwise count as further
            // repetitions.
            if (run.run_type != Run::RT_Iteration)
                continue;
            const benchmark::BenchmarkName& name = run.run_name;
            // Built from function and arguments alone, so suffixes for fixed iterations or real
            // time don't appear and budgets can leave them out. The entry is made even if no time
            // follows, so a failed benchmark still counts as run.
            auto& values = values_[name.function_name + (name.args.empty() ? "" : "/") + name.args];
            // A benchmark that gave up reports no time.
            if (run.real_accumulated_time > 0.0)
                values[""].push_back(run.real_accumulated_time * 1000.0 / run.iterations);
            for (const auto& [counter, value] : run.counters)
                values[counter].push_back(value);
        }
    }

    bool Ran(const std::string& benchmark) const { return values_.contains(benchmark); }

    std::optional<double> Of(const std::string& benchmark, const std::string& counter) const {
        if (!Ran(benchmark) || !values_.at(benchmark).contains(counter))
            return std::nullopt;
        // Sorts a copy. The empty counter, meaning time, takes the smallest value; others take the
        // middle one, which is index 7 of 15.
        std::vector<double> values = values_.at(benchmark).at(counter);
        std::ranges::sort(values);
        return values[counter.empty() ? 0 : values.size() / 2];
    }

private:
    std::map<std::string, std::map<std::string, std::vector<double>>> values_;
};

// Prints the budget's row. A budget that could not be measured is not met.
bool Judge(const Budget& budget, const Measurements& measurements) {
    const auto value = measurements.Of(budget.benchmark, budget.counter);
    // Without a baseline the divisor is 1, which leaves the measure unchanged.
    const auto base = budget.baseline.empty() ? 1.0 : measurements.Of(budget.baseline, budget.counter);
    if (!value || !base) {
        std::printf("%-56s NOT MEASURED\n", budget.title.c_str());
        return false;
    }
    const double measured = *value / *base;
    const bool met = measured <= budget.limit;
    std::printf("%-56s %9.2f %-3s %9.2f %-3s %s", budget.title.c_str(), measured, budget.unit.c_str(),
                budget.limit, budget.unit.c_str(), met ? "ok" : "MISSED");
    if (!budget.baseline.empty())
        std::printf("  (%.3f ms / %.3f ms)", *value, *base);
    std::printf("\n");
    return met;
}

}  // namespace
}  // namespace qz

int main(int argc, char** argv) {
    // Many short repetitions in mixed order give both sides of a ratio the same chance of a quiet moment.
    std::string defaults[] = {"--benchmark_repetitions=15", "--benchmark_min_time=0.02",
                              "--benchmark_enable_random_interleaving=true"};
    std::vector<char*> arguments(argv, argv + argc);
    for (std::string& option : defaults)
        arguments.insert(arguments.begin() + 1, option.data());
    // The defaults went in right after the program name, ahead of the caller's options, so that a
    // later option from the caller overrides them. Initialize removes what it recognises and
    // lowers the count, and whatever is left is an error.
    int count = static_cast<int>(arguments.size());
    benchmark::Initialize(&count, arguments.data());
    if (benchmark::ReportUnrecognizedArguments(count, arguments.data()))
        return EXIT_FAILURE;

    qz::Measurements measurements;
    bool met = benchmark::RunSpecifiedBenchmarks(&measurements) > 0;
    const bool filtered = !benchmark::GetBenchmarkFilter().empty();
    std::printf("%-56s %9s     %9s\n", "", "measured", "budget");
    // Without a filter, a budget whose benchmark never ran counts as missed, which exposes a
    // misspelt name. With one, budgets of benchmarks that didn't run are passed over, but a ratio
    // still fails if the filter leaves out its baseline. Judge comes before `met` in the condition
    // so that its row is printed even after an earlier miss.
    for (const qz::Budget& budget : qz::AllBudgets()) {
        if (!filtered || measurements.Ran(budget.benchmark))
            met = qz::Judge(budget, measurements) && met;
    }
    return met ? EXIT_SUCCESS : EXIT_FAILURE;
}
