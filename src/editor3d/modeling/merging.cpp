// Merging selected vertices into one, and selected faces that share an edge into one face.

#include <algorithm>
#include <limits>
#include <tuple>

#include "editor3d/modeling/mesh_edit_support.h"
#include "model/unique_table.h"

namespace qz {
namespace {

MeshEditOutcome MergeVertices(PolyModel& model, const SelectionBuffers& selection) {
    int found = 0;
    uint16_t target = 0;
    for (const PolyFace& face : model.faces) {
        for (const PolyFaceCorner& corner : face.live ? face.Corners() : std::span<const PolyFaceCorner>{}) {
            if (IsVertexSelected(selection, corner.vertex)) {
                ++found;
                target = corner.vertex;
            }
        }
    }
    if (found < 2)
        return Refused();
    for (PolyFace& face : model.faces) {
        int merged = 0;
        int first = 0;
        for (int k = 0; face.live && k < face.cornerCount; ++k) {
            if (IsVertexSelected(selection, face.corners[k].vertex)) {
                if (merged++ == 0)
                    first = k;
                face.corners[k].vertex = target;
            }
        }
        // Two corners on one vertex make one.
        if (merged >= 2) {
            std::shift_left(face.corners.begin() + first, face.corners.begin() + face.cornerCount, 1);
            --face.cornerCount;
        }
    }
    return Reshaped(model);
}

// Where two faces meet by position: two corners of each.
struct SharedEdge {
    int count = 0;
    int a = 0, b = 0;  // Of the face that stays.
    int p = 0, q = 0;  // Of the face that goes.
};

SharedEdge FindSharedEdge(const PolyModel& model, const PolyFace& stays, const PolyFace& goes) {
    SharedEdge edge;
    for (int a = 0; a < stays.cornerCount; ++a) {
        for (int p = 0; p < goes.cornerCount; ++p) {
            if (model.positions[stays.corners[a].vertex] != model.positions[goes.corners[p].vertex])
                continue;
            if (edge.count == 0)
                std::tie(edge.a, edge.p) = std::pair(a, p);
            else if (edge.count == 1)
                std::tie(edge.b, edge.q) = std::pair(a, p);
            ++edge.count;
        }
    }
    return edge;
}

// The corner of the face that goes next to one on the shared edge, away from the edge.
uint16_t FarVertex(const PolyFace& goes, int corner, const SharedEdge& edge) {
    const int count = goes.cornerCount;
    int far = (corner + 1) % count;
    if (far == edge.p || far == edge.q)
        far = (corner + count - 1) % count;
    return goes.corners[far].vertex;
}

void MergeFaces(PolyFace& stays, PolyFace& goes, const SharedEdge& edge) {
    const uint16_t forA = FarVertex(goes, edge.p, edge);
    const uint16_t forB = FarVertex(goes, edge.q, edge);
    stays.corners[edge.a].vertex = forA;
    stays.corners[edge.b].vertex = forB;
    goes.live = false;
}

// The selected faces at each position, found by number. A face is listed again for the positions that it
// takes on, and never taken off, so a list may name faces that have moved on.
struct FacesAtPositions {
    std::vector<int> numberOfVertex;
    std::vector<std::vector<int>> faces;

    void Add(const PolyFace& face, int index) {
        for (const PolyFaceCorner& corner : face.Corners())
            faces[numberOfVertex[corner.vertex]].push_back(index);
    }
};

FacesAtPositions IndexFaces(const PolyModel& model, std::span<const int> selected) {
    size_t corners = 0;
    for (const int index : selected)
        corners += model.faces[index].cornerCount;
    UniqueTable<Vec3> numbers(corners);
    FacesAtPositions index{.numberOfVertex = std::vector<int>(model.positions.size(), -1)};
    for (const int face : selected) {
        for (const PolyFaceCorner& corner : model.faces[face].Corners())
            index.numberOfVertex[corner.vertex] = numbers.Add(model.positions[corner.vertex]);
    }
    index.faces.resize(numbers.Values().size());
    for (const int face : selected)
        index.Add(model.faces[face], face);
    return index;
}

// The first face after `after` that shares an edge with the face, or none.
int NextMergeable(const PolyModel& model, const FacesAtPositions& index, int stays, int after,
                  SharedEdge& edge) {
    int next = std::numeric_limits<int>::max();
    for (const PolyFaceCorner& corner : model.faces[stays].Corners()) {
        for (const int other : index.faces[index.numberOfVertex[corner.vertex]]) {
            if (other <= after || other >= next || !model.faces[other].live)
                continue;
            const SharedEdge found = FindSharedEdge(model, model.faces[stays], model.faces[other]);
            if (found.count == 2)
                std::tie(next, edge) = std::pair(other, found);
        }
    }
    return next == std::numeric_limits<int>::max() ? -1 : next;
}

// One sweep over every pair of selected faces in order, each face taking in the later ones that it meets,
// one by one. Only faces that share a position can meet, so each face looks at those alone.
bool SweepFaces(PolyModel& model, FacesAtPositions& index, std::span<const int> selected) {
    bool merged = false;
    for (const int stays : selected) {
        if (!model.faces[stays].live)
            continue;
        SharedEdge edge;
        for (int goes = stays; (goes = NextMergeable(model, index, stays, goes, edge)) >= 0;) {
            MergeFaces(model.faces[stays], model.faces[goes], edge);
            index.Add(model.faces[stays], stays);
            merged = true;
        }
    }
    return merged;
}

MeshEditOutcome MergeFacesOfSelection(PolyModel& model, const SelectionBuffers& selection) {
    const std::vector<int> selected = SelectedLiveFaces(model, selection);
    FacesAtPositions index = IndexFaces(model, selected);
    bool merged = false;
    while (SweepFaces(model, index, selected))
        merged = true;
    const MeshEditOutcome outcome = Reshaped(model);
    return {merged, outcome.message};
}

}  // namespace

MeshEditOutcome MergeSelection(PolyModel& model, SelectionBuffers& selection) {
    return selection.faceSelectMode ? MergeFacesOfSelection(model, selection)
                                    : MergeVertices(model, selection);
}

}  // namespace qz
