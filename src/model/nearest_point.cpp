/*
 * Builds a k-d tree in one flat array and walks it to find the nearest point. The constructor
 * drops repeated points and lets Arrange order the rest; Find then starts Search with the target's
 * distance from the bounds. Search halves a range exactly as Arrange did, so the nodes must keep
 * their order.
 */
#include "model/nearest_point.h"

#include <algorithm>
#include <tuple>

#include "model/unique_table.h"

namespace qz {

struct NearestPoint::Match {
    float distance = Bounds::kFar;
    int index = 0;
};

NearestPoint::NearestPoint(std::span<const Vec3> points) {
    UniqueTable<Vec3> seen(points.size());
    for (int index = 0; index < CountOf(points); ++index) {
        // Add returns the value's place in the table, which equals the node count only for a new
        // value, so the first of several equal points stays.
        if (seen.Add(points[index]) == CountOf(nodes_))
            nodes_.push_back({points[index], index});
        bounds_.Add(points[index]);
    }
    Arrange(nodes_);
}

int NearestPoint::Find(Vec3 target) const {
    Match best;
    // Bounds from 2 to 5 and a target at 7 give max(-5, 2, 0) = 2; inside them it is 0.
    const auto outside = [&](float Vec3::*axis) {
        return std::max({bounds_.minimum.*axis - target.*axis, target.*axis - bounds_.maximum.*axis, 0.0f});
    };
    Search(nodes_, target, {outside(&Vec3::x), outside(&Vec3::y), outside(&Vec3::z)}, best);
    return best.index;
}

void NearestPoint::Arrange(std::span<Node> nodes) {
    if (nodes.size() < 2)
        return;
    Bounds bounds;
    for (const Node& node : nodes)
        bounds.Add(node.point);
    const auto widest = std::max({&Vec3::x, &Vec3::y, &Vec3::z}, [extent = bounds.Extent()](auto a, auto b) {
        return extent.*a < extent.*b;
    });

    const size_t middle = nodes.size() / 2;
    std::nth_element(nodes.begin(), nodes.begin() + middle, nodes.end(),
                     [&](const Node& a, const Node& b) { return a.point.*widest < b.point.*widest; });
    nodes[middle].axis = widest;
    Arrange(nodes.first(middle));
    Arrange(nodes.subspan(middle + 1));
}

// `gap` is how far the target is known to lie from all of these nodes along each axis.
void NearestPoint::Search(std::span<const Node> nodes, Vec3 target, Vec3 gap, Match& best) {
    // Not `>=`: an equally distant branch may still hold a lower index.
    if (nodes.empty() || ManhattanDistance(gap, {}) > best.distance)
        return;
    const size_t middle = nodes.size() / 2;
    const Node& node = nodes[middle];
    const float distance = ManhattanDistance(target, node.point);
    if (std::tie(distance, node.index) < std::tie(best.distance, best.index))
        best = {distance, node.index};

    const float beyond = target.*node.axis - node.point.*node.axis;
    const auto below = nodes.first(middle);
    const auto above = nodes.subspan(middle + 1);
    Search(beyond < 0.0f ? below : above, target, gap, best);
    // Crossing to the far side costs at least the distance to the dividing plane, which replaces
    // this axis's gap.
    gap.*node.axis = beyond;
    Search(beyond < 0.0f ? above : below, target, gap, best);
}

}  // namespace qz
