#pragma once

#include <chrono>

namespace qz::ui {

using Duration = std::chrono::microseconds;

// The program's one clock: the time since some fixed moment. It never goes back.
Duration Now();

void Sleep(Duration duration);

// While one of these exists, time passes only by Sleep, which then returns at once. Tests step the program
// so.
class ManualClock {
public:
    ManualClock();
    ManualClock(const ManualClock&) = delete;
    ManualClock& operator=(const ManualClock&) = delete;
    ~ManualClock();
};

}  // namespace qz::ui
