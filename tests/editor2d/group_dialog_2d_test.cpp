/*
 * Drives the group dialog on a 2D bone model through simulated clicks and typing, then reads the
 * outcome from the model and the context. It covers which controls are enabled, the limit on a
 * typed alpha, and adding groups up to kMaxGroups.
 */
#include "resources/groups.h"
#include "shell/group_dialog.h"
#include "support/scenario/scenario.h"

namespace qz {
namespace {

using enum GroupControl;

constexpr const char* kDialog = "グループ";

using GroupDialog2D = Scenario;

TEST_F(GroupDialog2D, GreysWhatA2DModelLacksAndAddsGroupsSilently) {
    EnterEditor("２Ｄモデル", "モデリング");
    ChooseMenu({"ファイル", "新規作成"});
    OpenGroupDialog2D();
    Rest();
    for (const GroupControl control : {SHADING, MIRROR, MIRROR_GEOMETRY, SPECULAR, SPECULAR_RED, DELETE})
        EXPECT_FALSE(IsEnabled(control, kDialog)) << static_cast<int>(control);
    EXPECT_TRUE(IsEnabled(NAME, kDialog) && IsEnabled(RED, kDialog) && IsEnabled(APPLY, kDialog));

    Click("追加", kDialog);
    EXPECT_EQ(CurrentBoneModel2D()->groups.size(), 2u);
    EXPECT_EQ(Context().currentGroup, 1);
    Type(ALPHA, "300", kDialog);
    Click("決定", kDialog);
    EXPECT_EQ(CurrentBoneModel2D()->groups[1].color.a, 255.0f);

    // With the table full, adding leaves the count alone, selects the last group and shows no
    // message. Starting from group 0 makes that change of selection visible.
    CurrentBoneModel2D()->groups.resize(kMaxGroups);
    Context().currentGroup = 0;
    Click("追加", kDialog);
    EXPECT_EQ(CurrentBoneModel2D()->groups.size(), size_t{kMaxGroups});
    EXPECT_EQ(Context().currentGroup, kMaxGroups - 1);
    EXPECT_TRUE(boxes->Take().empty());
}

}  // namespace
}  // namespace qz
