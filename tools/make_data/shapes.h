#pragma once

#include <functional>
#include <vector>

#include "model/poly_model.h"

namespace qz {

// Where a shape goes in a model, and what its vertices follow.
struct Piece {
    Matrix4 placement;
    int group = 0;
    // Is given the placed position.
    std::function<VertexWeight(Vec3)> weightAt = [](Vec3) { return VertexWeight{}; };
};

struct ShapeCorner {
    uint16_t vertex = 0;
    Vec2 uv;
};

// Returns the vertex's number.
uint16_t AddVertex(PolyModel& model, Vec3 position, const Piece& piece = {});

// The corners run clockwise as seen from outside. Each gets a UV and a colour of its own, as the editors
// expect.
void AddPolygon(PolyModel& model, const std::vector<ShapeCorner>& corners, int group = 0);

// The outline of a solid of revolution from the top down: x is the radius, and y the height. Starting and
// ending on the axis closes the solid.
using Profile = std::vector<Vec2>;

// Of radius 1, round the origin.
Profile BallProfile(int bands);

// Turns the profile about the Y axis. U runs round it from the back, and V along it.
void AddLathe(PolyModel& model, const Profile& profile, int sides, const Piece& piece = {});

}  // namespace qz
