/*
 * Runs the editor mode for collision maps, in which test characters move about while walls and
 * bounds are edited. One of three pages is open at a time: the bounds dialog, the box editor or
 * the circle editor. OnWallPage passes mouse and frame events to the wall editor of the open page,
 * and does nothing on the bounds page. The table at the end hands these functions to the mode
 * machinery.
 */
#include "stage/collision/collision_mode.h"

#include "render/screen_text.h"
#include "resources/messages.h"
#include "shell/context.h"
#include "shell/default_layout.h"
#include "shell/input_state.h"
#include "shell/kept_documents.h"
#include "shell/settings.h"
#include "shell/slots.h"
#include "shell/views.h"
#include "stage/collision/collision_marks.h"
#include "stage/collision/test_characters.h"
#include "stage/collision/wall_editor.h"

namespace qz {
namespace {

using enum CollisionPage;
using enum BoundsControl;

// Holds all that the mode keeps for its pages, so that LeaveCollisionMode can reset it with a
// single assignment.
struct CollisionEditorState {
    CollisionPage page = BOUNDS;
    ToolDialog selector;
    ToolDialog boundsDialog;
    WallEditor<CollisionBox> boxes;
    WallEditor<CollisionCircle> circles;
};

CollisionEditorState& Editor() {
    return StateOf<CollisionEditorState>();
}

// `act` is compiled for both editors, so it may use only what boxes and circles have in common.
void OnWallPage(const auto& act) {
    if (Editor().page == BOXES)
        act(Editor().boxes);
    else if (Editor().page == CIRCLES)
        act(Editor().circles);
}

// Visits the bounds by reference, so one list of fields serves both ShowBounds, which reads them,
// and ApplyBounds, which writes to the map. The upper y has no field. NEAR is the lowest z, as in
// the drawn bounds.
void ForEachBound(const auto& visit) {
    CollisionMap& map = CurrentScene().collisionMap;
    visit(LEFT, map.minimum.x);
    visit(RIGHT, map.maximum.x);
    visit(FAR, map.maximum.z);
    visit(NEAR, map.minimum.z);
    visit(GROUND, map.minimum.y);
}

void ShowBounds(ui::Dialog& dialog) {
    ForEachBound(
        [&](BoundsControl field, float bound) { dialog.SetText(field, Format(kBoundValue, bound)); });
}

void ApplyBounds(ui::Dialog& dialog) {
    ForEachBound([&](BoundsControl field, float& bound) { bound = ParseFloat(dialog.Text(field)); });
    MainWindow().Activate();
}

void ShowCollisionToolDialog(CollisionPage page) {
    // Wide enough for the longest of their titles beside a window's buttons.
    constexpr Docked place{Corner::TOP_RIGHT, {}, {190, 0}};
    CollisionEditorState& editor = Editor();
    // The old page is closed before `page` changes, because OnWallPage goes by that value and
    // would otherwise close the new editor.
    if (page != editor.page) {
        editor.boundsDialog.Close();
        OnWallPage([](auto& walls) { walls.Close(); });
        editor.page = page;
    }
    if (page == BOUNDS)
        editor.boundsDialog.Open(kCollisionBoundsDialog,
                                 {.refresh = ShowBounds, .commands = {{APPLY, ApplyBounds}}}, place);
    OnWallPage([&](auto& walls) { walls.Open(place); });
    // Moves the selector's check mark to the page now open.
    editor.selector.RequestRefresh();
    MainWindow().Activate();
}

void OpenPageSelector() {
    const auto showPage = [](ui::Dialog& dialog) {
        for (const CollisionPage page : {BOUNDS, BOXES, CIRCLES})
            dialog.SetChecked(page, page == Editor().page);
    };
    const auto choosePage = [](ui::Dialog&, ui::Id id) {
        // A command that names no page leads to the bounds.
        ShowCollisionToolDialog(id.As<CollisionPage>().value_or(BOUNDS));
    };
    Editor().selector.Open(kCollisionSelectDialog, {.refresh = showPage, .anyCommand = choosePage},
                           kSubModeSelectorPlace);
}

void LeaveCollisionMode() {
    Editor() = {};
    RemoveTestCharacters();
    EmptyScene();
}

void EnterCollisionMode() {
    // Clears what an earlier stay left behind. NEW_MAP enters the mode again while it is running,
    // and so gets the same fresh start.
    LeaveCollisionMode();
    CurrentScene().collisionMap = {};
    NoteDocumentKept(KeptDocument::COLLISION_MAP);
    MainWindow().SetMenu(kCollisionMenu);
    PlaceTestCharacters();
    // The selector is opened first, as ShowCollisionToolDialog asks it to refresh.
    OpenPageSelector();
    ShowCollisionToolDialog(BOUNDS);
}

void UpdateCollisionFrame() {
    RequestRedrawAll();
    MoveTestCharacters();
    // The wall under the cursor is selected only while no button is down, so a drag keeps its wall
    // even when the cursor passes over another.
    if (!Mouse().AnyButton())
        OnWallPage([](auto& walls) { walls.SelectAtCursor(Trial().wallHeight); });
}

void DrawCollisionScene() {
    DrawCollisionMarks(Editor().boxes.Selected(), Editor().circles.Selected());
}

void DrawCollisionOverlay() {
    if (!Options().vsync)
        QueueScreenText({kRightOfSelectors + kWindowGap, 10}, kTimingNeedsVsync);
}

void HandleCollisionMouseMove() {
    // With a second button held as well, the wall stays where it is.
    if (Mouse().left && !Mouse().middle && !Mouse().right)
        OnWallPage([](auto& walls) { walls.Drag(Mouse().delta); });
}

void HandleCollisionLeftUp() {
    OnWallPage([](auto& walls) { walls.Release(); });
}

void HandleCollisionMenuCommand(ui::Id command) {
    // The question about replacing the map is reached only for NEW_MAP, and a refusal leaves map
    // and mode untouched.
    if (command == CollisionCommand::NEW_MAP &&
        MayReplaceDocument(KeptDocument::COLLISION_MAP, Replacement::NEW))
        EnterCollisionMode();
}

}  // namespace

const EditorModeController kCollisionMode{
    .enter = EnterCollisionMode,
    .leave = LeaveCollisionMode,
    .frame = UpdateCollisionFrame,
    .drawScene = DrawCollisionScene,
    .drawOverlay = DrawCollisionOverlay,
    .leftUp = HandleCollisionLeftUp,
    .mouseMove = HandleCollisionMouseMove,
    .command = HandleCollisionMenuCommand,
};

}  // namespace qz
