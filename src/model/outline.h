#pragma once

#include <bitset>
#include <vector>

#include "model/hierarchy.h"

namespace qz {

// For each bone or part, whether a timeline lists its children. A 2D object has 32 parts and the root.
using OutlineFlags = std::bitset<kMaxBones + 1>;

inline constexpr OutlineFlags kAllOpen{~0ULL};

struct OutlineRow {
    int node = 0;
    int depth = 0;
    bool hasChildren = false;

    bool operator==(const OutlineRow&) const = default;
};

template <typename Node>
void AppendOutlineRows(std::vector<OutlineRow>& rows, const std::vector<Node>& nodes,
                       const OutlineFlags& open, OutlineRow row) {
    const size_t own = rows.size();
    rows.push_back(row);
    for (int child = 1; child < CountOf(nodes); ++child) {
        if (ParentOf(nodes, child) != row.node)
            continue;
        rows[own].hasChildren = true;
        if (open[row.node])
            AppendOutlineRows(rows, nodes, open, {child, row.depth + 1});
    }
}

// Depth first, without what lies inside a folded node.
template <typename Node>
std::vector<OutlineRow> BuildOutline(const std::vector<Node>& nodes, const OutlineFlags& open) {
    std::vector<OutlineRow> rows;
    AppendOutlineRows(rows, nodes, open, {});
    return rows;
}

// The node's children, their children and so on.
template <typename Node>
std::vector<int> DescendantsOf(const std::vector<Node>& nodes, int node) {
    std::vector<int> descendants;
    for (int other = 1; other < CountOf(nodes); ++other) {
        int ancestor = ParentOf(nodes, other);
        for (int steps = 0; ancestor != node && steps < CountOf(nodes); ++steps)
            ancestor = ParentOf(nodes, ancestor);
        if (ancestor == node && other != node)
            descendants.push_back(other);
    }
    return descendants;
}

}  // namespace qz
