/*
 * Decides which waiting view is drawn next, and converts between model points and pixels in flat
 * views. The conversions share AxesOf for the directions and PixelsPerUnit for the scale, and go
 * through OrthoCenter because the pan holds z negated.
 */
#include "shell/view_table.h"

#include "base/numbers.h"

namespace qz {

// The oldest waiting view wins, and the lowest index wins a tie. If view 0 is active and waits at
// every call together with view 1, view 0 is drawn four times for each turn of view 1. The caller
// has to clear the redraw flag.
std::optional<int> ChooseViewToDraw(ViewTable& table) {
    constexpr int kActiveHeadStart = 3;
    // An active view that has been idle for long wins its next turn just as well at this age.
    constexpr int kOldest = 1'000'000;
    int& activeAge = table.views[table.active].renderAge;
    activeAge = std::min(activeAge + kActiveHeadStart, kOldest);

    std::optional<int> chosen;
    for (int index = 0; index < kMaxViews; ++index) {
        const View& view = table.views[index];
        if (view.redraw && (!chosen || view.renderAge > table.views[*chosen].renderAge))
            chosen = index;
    }
    for (View& view : table.views)
        view.renderAge += view.redraw ? 1 : 0;
    if (chosen)
        table.views[*chosen].renderAge = 0;
    return chosen;
}

// The axis left out is the depth: z in Front, y in Top, x in Side.
OrthoAxes AxesOf(ViewProjection projection) {
    return {projection == PROJ_SIDE ? &Vec3::z : &Vec3::x, projection == PROJ_TOP ? &Vec3::z : &Vec3::y};
}

Vec3 OrthoCenter(const View& view) {
    return {view.pan.x, view.pan.y, -view.pan.z};
}

void SetOrthoCenter(View& view, Vec3 center) {
    view.pan = {center.x, center.y, -center.z};
}

Point OrthoToScreen(const View& view, Vec3 point) {
    const OrthoAxes axes = AxesOf(view.layout.projection);
    const Vec3 offset = (point - OrthoCenter(view)) * PixelsPerUnit(view);
    const Point middle{view.clientSize.width / 2, view.clientSize.height / 2};
    // Screen y grows downwards, hence the minus. At zoom 0.25 a unit is 10 pixels, so in a 200 by
    // 100 view a point 2 units right of the centre and 3 above it lands at (120, 20).
    return {TruncateToInt(middle.x + offset.*axes.right), TruncateToInt(middle.y - offset.*axes.up)};
}

std::vector<Point> OrthoToScreenAll(const View& view, std::span<const Vec3> points) {
    std::vector<Point> mapped(points.size());
    std::ranges::transform(points, mapped.begin(), [view](Vec3 point) { return OrthoToScreen(view, point); });
    return mapped;
}

Vec3 ScreenToOrtho(const View& view, Point position) {
    const Point fromMiddle{position.x - view.clientSize.width / 2, position.y - view.clientSize.height / 2};
    return OrthoCenter(view) + OrthoMotion(view, fromMiddle);
}

Vec3 OrthoMotion(const View& view, Point pixels) {
    const OrthoAxes axes = AxesOf(view.layout.projection);
    Vec3 motion;
    motion.*axes.right = pixels.x / PixelsPerUnit(view);
    motion.*axes.up = -pixels.y / PixelsPerUnit(view);
    return motion;
}

void NoteViewFocus(ViewTable& table, int view) {
    const View& chosen = table.views[view];
    if (!IsOrthographic(chosen.layout.projection))
        return;
    // The depth keeps what an earlier view left there: a Front view after a Top view replaces x
    // and y but not z.
    const OrthoAxes axes = AxesOf(chosen.layout.projection);
    table.lastFocus.*axes.right = chosen.pan.*axes.right;
    table.lastFocus.*axes.up = chosen.pan.*axes.up;
    table.lastWindowZoom = chosen.zoom;
}

void SetZoom(View& view, float zoom) {
    view.zoom = std::clamp(FiniteOr(zoom, view.zoom), 1e-4f, 1e4f);
}

}  // namespace qz
