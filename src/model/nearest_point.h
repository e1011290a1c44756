#pragma once

#include <span>
#include <vector>

#include "model/bounds.h"
#include "model/vectors.h"

namespace qz {

// Answers which of many points is nearest by Manhattan distance, without trying them all.
class NearestPoint {
public:
    // There must be at least one point.
    explicit NearestPoint(std::span<const Vec3> points);

    // The point's index; the lowest of several that are equally near.
    int Find(Vec3 target) const;

private:
    struct Node {
        Vec3 point;
        int index = 0;
        float Vec3::*axis = &Vec3::x;
    };
    struct Match;

    static void Arrange(std::span<Node> nodes);
    static void Search(std::span<const Node> nodes, Vec3 target, Vec3 gap, Match& best);

    // A k-d tree: the middle node of a range divides the rest of that range along its axis.
    std::vector<Node> nodes_;
    // Along an axis that no node divides, such as the thin one of a flat model, this is all that keeps a
    // target far from the points out of the other branches.
    Bounds bounds_;
};

}  // namespace qz
