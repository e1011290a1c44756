/*
 * Draws from one generator, seeded from the clock at the first call. The limit must be at least 1.
 */
#include "base/random.h"

#include <chrono>
#include <random>

namespace qz {

int RandomBelow(int limit) {
    static std::minstd_rand generator(std::chrono::system_clock::now().time_since_epoch().count());
    return std::uniform_int_distribution(0, limit - 1)(generator);
}

}  // namespace qz
