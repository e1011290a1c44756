/*
 * Drives the 2D bone editor through its list and the mouse, then checks the bones' rest positions,
 * the coordinate fields and which bone a right press picks.
 */
#include "resources/node_list.h"
#include "resources/rigging.h"
#include "shell/view_camera.h"
#include "support/matchers.h"
#include "support/scenario/scenario.h"

namespace qz {
namespace {

using enum NodeListControl;
using testing::ElementsAre;

using Rigging2D = Scenario;

TEST_F(Rigging2D, BonesAreAddedBesideEachOtherAndAllButTheRootAreDragged) {
    EnterEditor("２Ｄモデル", "ボーン");
    const std::vector<Bone2D>& bones = CurrentBoneModel2D()->bones;
    PickRow(LIST, 1);
    Click(ADD);
    Click(REMOVE);
    Rest();
    EXPECT_THAT(Rows(LIST), ElementsAre(" 0  親ボーン", " 1  ボーン", " 2  ボーン"));
    EXPECT_THAT(SelectedRows(LIST), ElementsAre(1));

    Drag(MouseButton::LEFT, {400, 200}, {440, 200});
    AddRowToSelection(LIST, 0);
    AddRowToSelection(LIST, 2);
    // With all three rows selected the drag moves every bone but the root 30 up. Bone 1 was first
    // dragged 40 right alone, so it ends at (40, -30).
    Drag(MouseButton::LEFT, {400, 200}, {400, 170});
    Rest();
    EXPECT_THAT(bones[0].rest.position, IsAt(0, 0));
    EXPECT_THAT(bones[1].rest.position, IsAt(40, -30));
    EXPECT_THAT(bones[2].rest.position, IsAt(0, -30));
    EXPECT_EQ(Text(BoneListControl::Y), "-30.000");
    EXPECT_EQ(Text(BoneListControl::Z), "");

    // Halfway between two marks the later bone wins.
    const Point corner = ToLogicalScreen({});
    const Point between{340 - corner.x, 210 - corner.y};
    // One pixel to the right is nearer to bone 1 at x = 40, while the exact middle ties with bone
    // 2.
    PressMouse(MouseButton::RIGHT, {between.x + 1, between.y});
    EXPECT_EQ(Context().selectedBone, 1);
    MoveMouse(between);
    ReleaseMouse(MouseButton::RIGHT, between);
    EXPECT_EQ(Context().selectedBone, 2);
}

}  // namespace
}  // namespace qz
