#include "shell/key_timeline.h"

#include "resources/motions.h"
#include "shell/animated_document.h"
#include "shell/editor_tools.h"
#include "shell/input_state.h"
#include "shell/key_commands.h"
#include "shell/key_timeline_picture.h"
#include "shell/tool_dialog.h"
#include "shell/views.h"

namespace qz {
namespace {

struct MotionTimelineState {
    ToolDialog dialog;
    TimelineView view{.origin = kTimelineNamesWidth};
    MouseState mouse;
    std::optional<int> hoveredRow;
    bool isClick = false;  // The left button is down, and has stayed on one frame.
};

MotionTimelineState& Timeline() {
    return StateOf<MotionTimelineState>();
}

// A 3D object's timeline has one row for all of its parts, and that is always the selected one.
std::optional<int> RowUnderCursor() {
    const int belowHeader = Timeline().mouse.cursor.y - kTimelineHeaderHeight;
    if (belowHeader < 0 || Mode().sub == SUBMODE_3D_OBJECT)
        return std::nullopt;
    return (belowHeader - Timeline().view.scroll.y) / kTimelineRowHeight;
}

// A press on the box before its name also folds or unfolds it. The root stays open. A bone's box ends a pixel
// short of the next indent.
void SelectRowUnderCursor(auto& document) {
    const std::vector<OutlineRow> rows = BuildOutline(NodesOf(document), document.outlineOpen);
    const int row = RowUnderCursor().value_or(-1);
    if (!IsIndexOf(row, rows))
        return;
    const auto [node, depth, hasChildren] = rows[row];
    SelectedNode() = node;
    const int inBox = Timeline().mouse.cursor.x - depth * kTimelineIndent;
    const int boxEnd = kIs<decltype(document), PolyModel> ? kTimelineIndent - 1 : kTimelineIndent;
    if (node > 0 && hasChildren && inBox > 1 && inBox < boxEnd)
        document.outlineOpen.flip(node);
}

void Scrub(auto& document) {
    const int x = Timeline().mouse.cursor.x;
    if (x > kTimelineNamesWidth)
        document.playhead.frame = WrapFrame(Timeline().view.FrameAt(x), CurrentMotion(document).length);
    else if (Mode().main == MODE_2D_MODEL)
        document.playhead.frame = 0;
}

// The playhead goes on even where a key can't, because some of the subtree's keys may.
void DragKey(PolyModel& model, int bone, int step) {
    const int target = ShiftedFrame(model.playhead.frame, step);
    MoveKeyTo(model, bone, target);
    if (Tools().childrenFollow) {
        for (const int descendant : DescendantsOf(model.bones, bone))
            MoveKeyTo(model, descendant, target);
    }
    model.playhead.frame = target;
}

// As if it were cut and pasted: the clipboard holds the key afterwards.
void DragKey(auto& document, int node, int step) {
    const int target = ShiftedFrame(document.playhead.frame, step);
    if (MoveKeyTo(document, node, target)) {
        document.playhead.frame = target;
        CopyCurrentKey();
    }
}

void HandleMove(auto& document, int node) {
    MotionTimelineState& timeline = Timeline();
    const MouseState& mouse = timeline.mouse;
    const int frameBefore = document.playhead.frame;
    if (mouse.LeftAlone())
        Scrub(document);
    else if (mouse.middle && !mouse.right && !Mode().editorPlaying)
        DragKey(document, node,
                kIs<decltype(document), PolyModel> ? timeline.view.BoneKeyDragStep(mouse.delta.x)
                                                   : timeline.view.KeyDragStep(mouse.delta.x));
    else if (mouse.right && !mouse.middle)
        timeline.view.Pan(mouse.delta);

    if (document.playhead.frame != frameBefore) {
        timeline.isClick = false;
        RefreshModePanels();
    }
    timeline.hoveredRow = RowUnderCursor();
    timeline.dialog.RequestRepaint();
}

void HandleLeftButton(auto& document, int node, bool pressed) {
    const bool snaps = Mode().sub == SUBMODE_2D_MOTION || Mode().sub == SUBMODE_3D_MOTION;
    const bool wasClick = std::exchange(Timeline().isClick, pressed);
    if (pressed) {
        SelectRowUnderCursor(document);
        Scrub(document);
    } else if (wasClick && snaps) {
        document.playhead.frame = SnapFrameToKey(KeysOf(document, node), document.playhead.frame);
    }
    RefreshModePanels();
}

void HandleMouse(const ui::MouseEvent& event) {
    TrackMouse(event, Timeline().mouse);
    if (event.action == ui::MouseAction::MOVE) {
        VisitAnimatedDocument([](auto& document, int node) { HandleMove(document, node); });
    } else if (event.button != ui::MouseButton::LEFT) {
        return;
    } else if (event.action == ui::MouseAction::DOUBLE_CLICK) {
        // The playhead stays on the new key, however near another is.
        Timeline().isClick = false;
        CreateKeyAtPlayhead();
    } else {
        VisitAnimatedDocument([&](auto& document, int node) {
            HandleLeftButton(document, node, event.action == ui::MouseAction::PRESS);
        });
    }
}

void HandleKey(const ui::KeyEvent& event) {
    if (Mode().sub == SUBMODE_3D_MOTION && event == ui::KeyEvent{ui::KeyAction::PRESS, ui::Key::DELETE})
        DeleteKeyAtPlayhead();
}

}  // namespace

void OpenKeyTimeline(const DialogPlace& place) {
    Timeline().dialog.Open(
        kKeyTimelineDialog, {.canvas = {.mouse = HandleMouse, .key = HandleKey, .wheel = RouteWheel}}, place,
        [](PanelPainter& painter) { PaintKeyTimeline(painter, Timeline().view, Timeline().hoveredRow); });
}

// The next document may be much smaller, so its timeline starts unscrolled.
void CloseKeyTimeline() {
    Timeline() = {};
}

}  // namespace qz
