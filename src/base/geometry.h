#pragma once

#include <cstdint>
#include <cstdlib>

namespace qz {

// Screen geometry, in logical pixels with the origin at the top left.

struct Point {
    int x = 0;
    int y = 0;

    bool operator==(const Point&) const = default;
};

inline int64_t ManhattanDistance(Point a, Point b) {
    return std::abs(int64_t{a.x} - b.x) + std::abs(int64_t{a.y} - b.y);
}

struct Size {
    int width = 0;
    int height = 0;

    bool operator==(const Size&) const = default;
};

struct Rect {
    int x = 0;
    int y = 0;
    int width = 0;
    int height = 0;

    bool operator==(const Rect&) const = default;
};

// One pixel, or a colour as the screen takes it.
struct Rgba {
    uint8_t r = 0;
    uint8_t g = 0;
    uint8_t b = 0;
    uint8_t a = 255;

    bool operator==(const Rgba&) const = default;
};

}  // namespace qz
