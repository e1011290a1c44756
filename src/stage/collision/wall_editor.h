#pragma once

#include <concepts>
#include <vector>

#include "model/collision_map.h"
#include "resources/collision_mode.h"
#include "shell/tool_dialog.h"

namespace qz {

// The page of the collision mode for one shape of wall, in the current map.
template <typename Wall>
class WallEditor {
public:
    void Open(const DialogPlace& place);
    void Close() { dialog_.Close(); }

    // Null without one.
    Wall* Selected() const;
    // The wall whose top is nearest to the mouse.
    void SelectAtCursor(float wallHeight);

    // A left drag, and its release, with the current tool.
    void Drag(Point motion);
    void Release();

private:
    static constexpr bool kIsBox = std::same_as<Wall, CollisionBox>;

    static std::vector<Wall>& Walls();
    void Show(ui::Dialog& dialog) const;
    std::optional<int> Add(const Wall& wall);
    void AddAtPlayer();

    ToolDialog dialog_;
    WallTool tool_ = WallTool::MOVE;
    int selected_ = -1;
};

}  // namespace qz
