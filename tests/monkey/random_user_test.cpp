#include "monkey/random_user.h"

#include <atomic>
#include <chrono>
#include <cstdlib>
#include <deque>
#include <iostream>
#include <thread>

// QUAZIBO_SEED and QUAZIBO_ACTIONS set the run; scripts/fuzz uses them for long ones. QUAZIBO_MODE, the
// caption of a mode's button ("ムービー"), keeps the user in that mode for most of the run.

namespace qz {
namespace {

constexpr int kSaveEvery = 25;
constexpr auto kHang = std::chrono::seconds(120);

int FromEnvironment(const char* name, int otherwise) {
    const char* value = std::getenv(name);
    return value && *value ? std::atoi(value) : otherwise;
}

// Stops the process when an action does not come back, as a hang would otherwise end the run unexplained.
class Watchdog {
public:
    Watchdog()
        : thread_([this] {
              while (!done_) {
                  std::this_thread::sleep_for(std::chrono::milliseconds(200));
                  if (std::chrono::steady_clock::now() - std::chrono::steady_clock::time_point(beat_.load()) >
                      kHang) {
                      std::cerr << "hung at action " << action_ << std::endl;
                      std::abort();
                  }
              }
          }) {}
    Watchdog(const Watchdog&) = delete;
    Watchdog& operator=(const Watchdog&) = delete;
    ~Watchdog() {
        done_ = true;
        thread_.join();
    }

    void Beat(int action) {
        action_ = action;
        beat_ = std::chrono::steady_clock::now().time_since_epoch();
    }

private:
    std::atomic<bool> done_ = false;
    std::atomic<int> action_ = 0;
    std::atomic<std::chrono::steady_clock::duration> beat_ =
        std::chrono::steady_clock::now().time_since_epoch();
    std::thread thread_;
};

TEST_F(RandomUser, BreaksNothing) {
    const int seed = FromEnvironment("QUAZIBO_SEED", 2005);
    const int actions = FromEnvironment("QUAZIBO_ACTIONS", 300);
    const char* mode = std::getenv("QUAZIBO_MODE");
    const std::string favouredMode = mode ? mode : "";
    random.seed(seed);
    std::cout << "seed " << seed << ", " << actions << " actions" << std::endl;
    Watchdog watchdog;
    for (int action = 1; action <= actions && !HasFailure(); ++action) {
        watchdog.Beat(action);
        std::string done;
        if (action % kSaveEvery == 0)
            done = (SaveAndCompare(), "save and compare");
        else if (!favouredMode.empty() && ReturnToMode(favouredMode))
            done = "back to " + favouredMode;
        else
            done = Act();
        std::cout << action << ": " << done << std::endl;
        if (!program->IsRunning()) {
            Restart();
            AnswerBoxesAtRandom();
        }
    }
}

}  // namespace
}  // namespace qz
