#pragma once

#include <algorithm>
#include <utility>
#include <vector>

#include "base/numbers.h"

namespace qz {

// Bones and parts are nodes: a vector of records with a `parent` number, of which number 0 is the root.

inline constexpr int kMaxBones = 32;

// A parent that no longer exists counts as the root.
template <typename Node>
int ParentOf(const std::vector<Node>& nodes, int node) {
    const int parent = nodes[node].parent;
    return node > 0 && IsIndexOf(parent, nodes) ? parent : 0;
}

// The node count for a node whose parents go round in a loop.
template <typename Node>
int DepthOf(const std::vector<Node>& nodes, int node) {
    int depth = 0;
    for (; node != 0 && depth < CountOf(nodes); ++depth)
        node = ParentOf(nodes, node);
    return depth;
}

template <typename Node>
bool HasParentLoop(const std::vector<Node>& nodes) {
    for (int node = 0; node < CountOf(nodes); ++node) {
        if (DepthOf(nodes, node) == CountOf(nodes))
            return true;
    }
    return false;
}

// Every node's number, each parent before its children.
template <typename Node>
std::vector<int> ParentsFirst(const std::vector<Node>& nodes) {
    std::vector<int> order;
    std::vector<int> depths;
    for (int node = 0; node < CountOf(nodes); ++node) {
        order.push_back(node);
        depths.push_back(DepthOf(nodes, node));
    }
    std::ranges::stable_sort(order, {}, [&](int node) { return depths[node]; });
    return order;
}

// Whether the node's placement is relative to its parent's. Only a parent with a lower number carries its
// child; stored documents rely on that.
template <typename Node>
bool IsChained(const std::vector<Node>& nodes, int node) {
    return ParentOf(nodes, node) < node;
}

// What a node's number becomes when `removed` goes and `heir` takes over what referred to it.
inline int RenumberAfterRemoval(int number, int removed, int heir) {
    const int kept = number == removed ? heir : number;
    return kept > removed ? kept - 1 : kept;
}

enum class ParentChange { DONE, ROOT_HAS_NONE, FIRST_PART_STAYS, OWN_PARENT, LOOP };

// The parts of an object take a new parent unless that is refused: the root has none, part 1 stays on the
// root, and a part can't be its own parent or have parents that go round without reaching the root. A refused
// part keeps its parent. A parent that does not exist is the root.
template <typename Node>
ParentChange SetPartParent(std::vector<Node>& parts, int part, int parent) {
    if (part == 0)
        return ParentChange::ROOT_HAS_NONE;
    Node& changed = parts[part];
    if (part == 1) {
        changed.parent = 0;
        return ParentChange::FIRST_PART_STAYS;
    }
    if (parent == part)
        return ParentChange::OWN_PARENT;
    const int before = std::exchange(changed.parent, IsIndexOf(parent, parts) ? parent : 0);
    if (DepthOf(parts, part) < CountOf(parts))
        return ParentChange::DONE;
    changed.parent = before;
    return ParentChange::LOOP;
}

// Removes a node other than the root and hands its children to its parent.
template <typename Node>
void RemoveNode(std::vector<Node>& nodes, int removed) {
    const int heir = ParentOf(nodes, removed);
    nodes.erase(nodes.begin() + removed);
    for (Node& node : nodes)
        node.parent = RenumberAfterRemoval(node.parent, removed, heir);
}

}  // namespace qz
