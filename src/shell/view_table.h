#pragma once

#include <array>
#include <bitset>
#include <cstdint>
#include <optional>
#include <span>
#include <vector>

#include "base/geometry.h"
#include "model/vectors.h"

namespace qz {

inline constexpr int kMaxViews = 32;
inline constexpr int kMainView = 0;

using ViewSet = std::bitset<kMaxViews>;

// A record with no projection keeps its place in the settings file and never gets a window.
enum class ViewProjection { PROJ_PERSPECTIVE, PROJ_FRONT, PROJ_TOP, PROJ_SIDE, PROJ_NONE };
using enum ViewProjection;

constexpr bool IsOrthographic(ViewProjection projection) {
    return projection == PROJ_FRONT || projection == PROJ_TOP || projection == PROJ_SIDE;
}

// What the settings keep of a view.
struct ViewLayout {
    bool inUse = false;
    Rect frame;
    ViewProjection projection = PROJ_FRONT;
    std::array<int32_t, 11> reserved{3};

    bool operator==(const ViewLayout&) const = default;
};

struct View {
    ViewLayout layout;
    Size clientSize;
    // In perspective, the camera's target. Otherwise the point in the middle of the view, with its z negated.
    // On the logical screen, how many pixels that screen is moved.
    Vec3 pan;
    // In perspective, the camera's distance in units of 15. Otherwise a model unit is 40 times this in
    // pixels.
    float zoom = 0.25f;
    bool redraw = false;
    int renderAge = 0;
};

struct ViewTable {
    std::array<View, kMaxViews> views;
    int active = kMainView;  // The one that the user works in.
    int drawn = kMainView;   // The one that is being drawn, or was last.
    // Where the flat view that was chosen last looked, as a pan, and its zoom: new things are put there.
    Vec3 lastFocus;
    float lastWindowZoom = 3.2f;
};

// Notes the look of a flat view that has just been chosen. Nothing for another view.
void NoteViewFocus(ViewTable& table, int view);

// Picks one of the views that wait to be drawn, so that each gets its turn and the active one most of them.
std::optional<int> ChooseViewToDraw(ViewTable& table);

// The model's axes that run to the right and upwards in an orthographic view.
struct OrthoAxes {
    float Vec3::*right;
    float Vec3::*up;
};
OrthoAxes AxesOf(ViewProjection projection);

inline constexpr float kOrthoPixelsPerZoom = 40.0f;

inline float PixelsPerUnit(const View& view) {
    return kOrthoPixelsPerZoom * view.zoom;
}

// The model point in the middle of an orthographic view.
Vec3 OrthoCenter(const View& view);
void SetOrthoCenter(View& view, Vec3 center);

Point OrthoToScreen(const View& view, Vec3 point);
std::vector<Point> OrthoToScreenAll(const View& view, std::span<const Vec3> points);
// The point that is drawn there, as deep as the view's centre.
Vec3 ScreenToOrtho(const View& view, Point position);
// How far in the model a motion on the screen goes.
Vec3 OrthoMotion(const View& view, Point pixels);

// Keeps the zoom where it can still be divided by, and the way back is not endless.
void SetZoom(View& view, float zoom);

}  // namespace qz
