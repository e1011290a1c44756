#include "editor2d/texture/texture_dialog_2d.h"

#include <utility>

#include "base/format.h"
#include "model/uv_edit.h"
#include "model/uv_mapping.h"
#include "render/textures.h"
#include "resources/texture_2d.h"
#include "shell/context.h"
#include "shell/default_layout.h"
#include "shell/file_dialogs.h"
#include "shell/message_boxes.h"
#include "shell/modes.h"
#include "shell/texture_rows.h"
#include "shell/tool_dialog.h"
#include "shell/undo.h"
#include "shell/uv_canvas.h"
#include "shell/views.h"

namespace qz {
namespace {

using enum TextureControl;

constexpr Size kTextureDialogSize{890, 411};
// The 2D editor keeps its model in the first slot.
constexpr int kSlot = 0;

struct TextureDialog2DState {
    ToolDialog dialog;
    // The row that the list last showed or was clicked to: a command takes the list's row only when the
    // user moved it, as the group dialog may have changed the current texture since the list was filled.
    int listedTexture = -1;
};

TextureDialog2DState& State() {
    return StateOf<TextureDialog2DState>();
}

ToolDialog& TextureDialog() {
    return State().dialog;
}

PolyGroup* CurrentGroup() {
    BoneModel2D* model = CurrentBoneModel2D();
    return model && IsIndexOf(Context().currentGroup, model->groups) ? &model->groups[Context().currentGroup]
                                                                     : nullptr;
}

Size TextureSize(int texture) {
    const BoneModel2D* model = CurrentBoneModel2D();
    return model && IsIndexOf(texture, model->textures) ? model->textures[texture].size : Size{};
}

void Remap(Mesh& mesh, int group) {
    AutoMapBoneModel2DUVs(static_cast<BoneModel2D&>(mesh), group);
}

UvCanvasTarget Target() {
    return {CurrentBoneModel2D(), Context().currentGroup, Context().currentTexture, Remap};
}

void RemapEveryGroup(BoneModel2D& model) {
    for (int group = 0; group < CountOf(model.groups); ++group)
        AutoMapBoneModel2DUVs(model, group);
}

// A texture that the dialog did not show before appears in the middle of the canvas.
void CenterNewTexture(const ui::Dialog& dialog) {
    UvCanvasState& canvas = UvCanvas();
    if (canvas.shownTexture == Context().currentTexture)
        return;
    canvas.shownTexture = Context().currentTexture;
    CenterUvCanvas(canvas, TextureSize(canvas.shownTexture), dialog.CanvasSize());
}

void ShowProjection(ui::Dialog& dialog) {
    const PolyGroup* group = CurrentGroup();
    dialog.SetChecked(FRONT, group && group->projection == UvProjection::FRONT);
    dialog.SetChecked(PER_FACE, group && group->projection == UvProjection::PER_FACE);
    const PolyGroup shown = group ? *group : PolyGroup{};
    dialog.SetText(OFFSET_X, Format(kProjectionX, shown.projectionOffset.x));
    dialog.SetText(OFFSET_Y, Format(kProjectionY, shown.projectionOffset.y));
    dialog.SetText(SCALE_X, Format(kProjectionX, shown.projectionScale.x));
    dialog.SetText(SCALE_Y, Format(kProjectionY, shown.projectionScale.y));
}

void ShowTextures(ui::Dialog& dialog) {
    const BoneModel2D* model = CurrentBoneModel2D();
    if (!model)
        return;
    dialog.SetRows(TEXTURES, TextureRows(*model));
    dialog.SelectRow(TEXTURES, Context().currentTexture);
    State().listedTexture = Context().currentTexture;
    CenterNewTexture(dialog);
    ShowProjection(dialog);
}

void TakeChosenTexture(ui::Dialog& dialog, ui::Id /*command*/) {
    const int row = dialog.CurrentRow(TEXTURES);
    if (row < 0 || row == std::exchange(State().listedTexture, row) || row == Context().currentTexture)
        return;
    Context().currentTexture = row;
    CenterNewTexture(dialog);
    TextureDialog().RequestRepaint();
}

// The front projection keeps where it was dragged to; one for each face starts anew.
void ChooseProjection(UvProjection projection) {
    PolyGroup* group = CurrentGroup();
    if (!group)
        return;
    group->projection = projection;
    UvCanvas().tool = projection == UvProjection::FRONT ? UvTool::FRONT : UvTool::SIDE;
    if (projection == UvProjection::PER_FACE) {
        group->projectionOffset = {};
        group->projectionScale = {1.0f, 1.0f};
    }
    AutoMapBoneModel2DUVs(*CurrentBoneModel2D(), Context().currentGroup);
    RefreshTextureMode2DPanels();
}

// Loads the file into the entry, which the model must have, and maps every group anew for it.
void LoadIntoEntry(BoneModel2D& model, int entry) {
    const std::optional<Path> path = ShowOpenFileDialog("*", kChooseTextureTitle);
    if (!path)
        return;
    const std::optional<std::string> name = StorableNameOf(*path, Path(model.name));
    if (!name)
        return;
    model.textures[entry] = {.used = true, .name = *name, .size = model.textures[entry].size};
    // As when a model is opened, a texture that can't be loaded leaves its entry without a picture.
    std::ignore = LoadBoneModel2DTexture(CurrentScene(), kSlot, entry, *path);
    RemapEveryGroup(model);
    ReadBackBoneModel2DTexturePixels(CurrentScene(), kSlot);
    RefreshTextureMode2DPanels();
}

void AddTexture() {
    BoneModel2D* model = CurrentBoneModel2D();
    if (!model)
        return;
    if (CountOf(model->textures) >= kMaxTextures) {
        ShowMessage(kTooManyTextures);
        return;
    }
    const size_t countBefore = model->textures.size();
    model->textures.emplace_back();
    LoadIntoEntry(*model, static_cast<int>(countBefore));
    if (!model->textures.back().used)
        model->textures.resize(countBefore);
}

void ReplaceTexture() {
    BoneModel2D* model = CurrentBoneModel2D();
    const int entry = Context().currentTexture;
    if (!model || !IsIndexOf(entry, model->textures))
        return;
    if (entry == 0) {
        ShowMessage(kNoTextureInEntryZero);
        return;
    }
    LoadIntoEntry(*model, entry);
}

// Pressing the left button on the canvas shows the group's own texture.
void HandleCanvasMouse(const ui::MouseEvent& event) {
    BoneModel2D* model = CurrentBoneModel2D();
    const PolyGroup* group = CurrentGroup();
    const ui::Dialog* dialog = TextureDialog().Get();
    if (!model || !group || !dialog)
        return;
    if (event.action == ui::MouseAction::PRESS && event.button == ui::MouseButton::LEFT) {
        Context().currentTexture = IsIndexOf(group->texture, model->textures) ? group->texture : 0;
        TextureDialog().RequestRefresh();
    }
    if (HandleUvCanvasMouse(event, Target(), dialog->CanvasSize())) {
        RequestRedrawAll();
        TextureDialog().RequestRefresh();
    }
    TextureDialog().RequestRepaint();
}

void PaintCanvas(PanelPainter& painter) {
    if (const BoneModel2D* model = CurrentBoneModel2D()) {
        PaintUvCanvas(painter, {*model, Context().currentGroup, Context().currentTexture,
                                TexturePreviewPixels(Context().currentTexture), UvCanvas(), Selection()});
    }
}

ui::DialogProcedure Procedure() {
    const auto does = [](void (*action)()) { return [action](ui::Dialog&) { action(); }; };
    const auto projects = [](UvProjection projection) {
        return [projection](ui::Dialog&) { ChooseProjection(projection); };
    };
    return {
        .refresh = ShowTextures,
        .anyCommand = TakeChosenTexture,
        .commands =
            {
                {FRONT, projects(UvProjection::FRONT)},
                {PER_FACE, projects(UvProjection::PER_FACE)},
                {ADD, does(AddTexture)},
                {REPLACE, does(ReplaceTexture)},
            },
        .canvas = {.mouse = HandleCanvasMouse,
                   .key = [](const ui::KeyEvent& event) { Hooks().key(event); },
                   .wheel = RouteWheel},
    };
}

}  // namespace

void OpenTextureDialog2D() {
    const int roomBesideSelectors = MainWindow().ClientRectOnScreen().width - kRightOfSelectors;
    const Size size{std::min(kTextureDialogSize.width, roomBesideSelectors), kTextureDialogSize.height};
    TextureDialog().Open(kTextureDialog2D, Procedure(),
                         Docked{Corner::BOTTOM_LEFT, {kRightOfSelectors, 0}, size}, PaintCanvas);
    TextureDialog().RequestRefresh();
}

void CloseTextureDialog2D() {
    TextureDialog().Close();
}

void RefreshTextureMode2DPanels() {
    TextureDialog().RequestRefresh();
    RefreshModePanels();
}

}  // namespace qz
