#pragma once

#include <chrono>
#include <string>
#include <utility>
#include <vector>

namespace qz {

// A limit on what a benchmark measures. Benchmarks are named with their arguments, as in "CopyModel/10000".
//
// A time is the wall time of one iteration (or the manual time) in the fastest repetition, as other work on
// the machine can only add to it. A figure is the median over the repetitions.
struct Budget {
    std::string title;
    std::string benchmark;
    double limit = 0.0;
    std::string unit;
    std::string counter;   // Empty for the time.
    std::string baseline;  // The benchmark that the measure is divided by, if any.
};

inline Budget TimeBudget(std::string title, std::string benchmark,
                         std::chrono::duration<double, std::milli> limit) {
    return {std::move(title), std::move(benchmark), limit.count(), "ms"};
}

// At most `factor` times as long as the baseline takes in the same run.
inline Budget RatioBudget(std::string title, std::string benchmark, double factor, std::string baseline) {
    return {std::move(title), std::move(benchmark), factor, "x", "", std::move(baseline)};
}

// For what the benchmark stores in `state.counters[unit]`.
inline Budget FigureBudget(std::string title, std::string benchmark, double limit, const std::string& unit) {
    return {std::move(title), std::move(benchmark), limit, unit, unit};
}

inline std::vector<Budget>& AllBudgets() {
    static std::vector<Budget> budgets;
    return budgets;
}

// A constant of this type beside the benchmarks declares their budgets.
struct Budgets {
    Budgets(std::initializer_list<Budget> budgets) { AllBudgets().insert(AllBudgets().end(), budgets); }
};

}  // namespace qz
