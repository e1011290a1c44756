#include "stage/collision/wall_editor.h"

#include "render/camera.h"
#include "shell/context.h"
#include "shell/input_state.h"
#include "shell/message_boxes.h"
#include "shell/views.h"
#include "stage/collision/test_characters.h"
#include "stage/collision/walls.h"

namespace qz {

using enum WallTool;
using enum WallControl;

template <typename Wall>
std::vector<Wall>& WallEditor<Wall>::Walls() {
    if constexpr (kIsBox)
        return CurrentScene().collisionMap.boxes;
    else
        return CurrentScene().collisionMap.circles;
}

template <typename Wall>
Wall* WallEditor<Wall>::Selected() const {
    return IsIndexOf(selected_, Walls()) && Walls()[selected_].used ? &Walls()[selected_] : nullptr;
}

template <typename Wall>
void WallEditor<Wall>::Show(ui::Dialog& dialog) const {
    const bool any = Selected();
    Wall wall = any ? *Selected() : Wall{};
    const auto showValue = [&](WallControl control, const WallValueTexts& texts, float value) {
        dialog.SetText(control, any ? Format(texts.shown, value) : std::string(texts.unknown));
    };
    const auto count = std::ranges::count(Walls(), true, &Wall::used);
    dialog.SetText(NUMBER, any ? Format(kWallNumber, selected_ + 1, count, kMaxWalls)
                               : Format(kNoWallNumber, kMaxWalls));
    showValue(X, kWallX, wall.center.x);
    showValue(Z, kWallZ, wall.center.z);
    showValue(SIZE, kWallSize, SizeOf(wall));
    for (const WallTool tool : {MOVE, SCALE, DUPLICATE, DELETE})
        dialog.SetChecked(tool, tool == tool_);
    if constexpr (kIsBox) {
        showValue(ANGLE, kWallAngle, wall.angle);
        dialog.SetChecked(ROTATE, tool_ == ROTATE);
    }
}

template <typename Wall>
std::optional<int> WallEditor<Wall>::Add(const Wall& wall) {
    const std::optional<int> added = AddWall(Walls(), wall);
    if (!added)
        ShowMessage(kIsBox ? kCannotAddBox : kCannotAddCircle);
    return added;
}

template <typename Wall>
void WallEditor<Wall>::AddAtPlayer() {
    if (Add({.center = PlayerPosition()}) && !Selected())
        selected_ = 0;
}

template <typename Wall>
void WallEditor<Wall>::Open(const DialogPlace& place) {
    const auto command = [this](ui::Dialog& dialog, ui::Id id) {
        dialog.RequestRefresh();
        tool_ = id.As<WallTool>().value_or(tool_);
        if (id == ADD)
            AddAtPlayer();
        // So that the arrow keys go on walking.
        MainWindow().Activate();
    };
    dialog_.Open(kIsBox ? kCollisionBoxDialog : kCollisionCircleDialog,
                 {.refresh = [this](ui::Dialog& dialog) { Show(dialog); }, .anyCommand = command}, place);
}

template <typename Wall>
void WallEditor<Wall>::SelectAtCursor(float wallHeight) {
    const Projector project(GetCamera(), MainView().clientSize);
    const int before = selected_;
    float nearest = std::numeric_limits<float>::infinity();
    for (int index = 0; index < CountOf(Walls()); ++index) {
        const Wall& wall = Walls()[index];
        const Vec3 top = project({wall.center.x, wallHeight, wall.center.z});
        const float distance = std::hypot(top.x - Mouse().cursor.x, top.y - Mouse().cursor.y);
        if (wall.used && top.z >= 0.0f && distance < nearest) {
            nearest = distance;
            selected_ = index;
        }
    }
    if (selected_ != before)
        dialog_.RequestRefresh();
}

template <typename Wall>
void WallEditor<Wall>::Drag(Point motion) {
    constexpr float kUnitsPerPixel = 0.1f;
    constexpr float kDegreesPerPixel = 0.2f;
    constexpr float kLeastSize = 0.1f;
    Wall* wall = Selected();
    if (!wall)
        return;
    if (tool_ == MOVE)
        wall->center += Vec3{motion.x * kUnitsPerPixel, 0.0f, -motion.y * kUnitsPerPixel};
    if (tool_ == SCALE)
        SizeOf(*wall) = std::max(SizeOf(*wall) + (motion.x - motion.y) * kUnitsPerPixel, kLeastSize);
    if constexpr (kIsBox) {
        if (tool_ == ROTATE)
            wall->angle += (motion.x - motion.y) * kDegreesPerPixel;
    }
    dialog_.RequestRefresh();
}

template <typename Wall>
void WallEditor<Wall>::Release() {
    if (!Selected())
        return;
    dialog_.RequestRefresh();
    if (tool_ == DUPLICATE) {
        selected_ = Add(*Selected()).value_or(selected_);
    } else if (tool_ == DELETE) {
        DeleteWall(Walls(), selected_);
        selected_ = std::min(selected_, CountOf(Walls()) - 1);
    }
}

template class WallEditor<CollisionBox>;
template class WallEditor<CollisionCircle>;

}  // namespace qz
