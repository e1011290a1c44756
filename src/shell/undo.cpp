/*
 * Undo works on whole copies of the model: each layer has a short list of snapshots and a position
 * in it, and going back or forward copies a snapshot over the current model instead of reversing
 * an edit. Edits arrive through Record, either at once or when a drag is committed, and every move
 * through the list ends in RestoreUndoStep. The pending drag label is shared by the layers, and
 * recording or restoring a step clears it.
 */
#include "shell/undo.h"

#include <deque>
#include <optional>

#include "base/text.h"
#include "model/poly_model_pose.h"
#include "render/textures.h"
#include "resources/model_editors.h"
#include "shell/context.h"
#include "shell/file_access.h"
#include "shell/modes.h"
#include "shell/slots.h"
#include "shell/undo_dialog.h"
#include "shell/views.h"

namespace qz {
namespace {

// A model keeps only the names of its textures, and they may have come from any folder.
using TextureFiles = std::array<Path, kMaxTextures>;

struct UndoEntry {
    std::string label;
    PolyModelContent model;
    TextureFiles textureFiles;
};

// While steps is empty, current is -1; otherwise it is the index of the snapshot last recorded or
// restored.
struct LayerHistory {
    std::deque<UndoEntry> steps;
    int current = -1;
};

struct UndoHistory {
    std::array<LayerHistory, kLayerCount> layers;
    std::optional<std::string> dragLabel;
};

UndoHistory& History() {
    return StateOf<UndoHistory>();
}

// Null when the layer is out of range or has no model, so a caller that gets a history may
// dereference CurrentPolyModel().
LayerHistory* HistoryOfLayer() {
    const int layer = Context().layer;
    return IsIndexOf(layer, History().layers) && CurrentPolyModel() ? &History().layers[layer] : nullptr;
}

LayerHistory* HistoryInUse() {
    return EditsPolyModel(Mode().sub) ? HistoryOfLayer() : nullptr;
}

TextureFiles LoadedTextureFiles() {
    TextureFiles files;
    std::ranges::transform(PolyModelTextures(Context().layer), files.begin(), &ImageTexture::file);
    return files;
}

void Record(LayerHistory& history, std::string_view label) {
    // Cuts off the undone steps: with current at 3 of 6 steps, indices 0 to 3 stay. An empty
    // history has current -1 and resizes to 0.
    history.steps.resize(history.current + 1);
    if (CountOf(history.steps) == kMaxUndoSteps)
        history.steps.pop_front();
    history.steps.push_back({CutToField(label, kShortField), *CurrentPolyModel(), LoadedTextureFiles()});
    history.current = CountOf(history.steps) - 1;
    History().dragLabel.reset();
    RefreshUndoDialog();
}

// Some edits record no step of their own. Going back from the newest step would lose them for good.
bool RecordLooseEdits(LayerHistory& history) {
    // Only the newest step is compared, because recording from an earlier one would cut off the
    // steps that can still be redone.
    if (history.steps.empty() || history.current != CountOf(history.steps) - 1)
        return false;
    const UndoEntry& newest = history.steps.back();
    if (newest.model == *CurrentPolyModel() && newest.textureFiles == LoadedTextureFiles())
        return false;
    Record(history, kLooseEditsLabel);
    return true;
}

void RestoreTextures(const TextureFiles& files) {
    if (files == LoadedTextureFiles())
        return;
    const PictureLoad reportingOnce;
    TextureSet& textures = PolyModelTextures(Context().layer);
    for (int entry = 0; entry < kMaxTextures; ++entry) {
        // A file that is gone leaves no texture, as it does when a model is opened.
        if (textures[entry].file != files[entry])
            ReportRefusedPicture(LoadImageTexture(textures[entry], files[entry]), files[entry]);
    }
    ReadBackTexturePreviews(Context().layer);
}

void RestoreUndoStep(LayerHistory& history, int step) {
    if (!IsIndexOf(step, history.steps) || step == history.current)
        return;
    history.current = step;
    History().dragLabel.reset();
    CopyPolyModel(history.steps[step].model, *CurrentPolyModel());
    RestoreTextures(history.steps[step].textureFiles);
    RefreshModePanels();
    SkinPolyModel(*CurrentPolyModel());
}

}  // namespace

void PushUndoStep(std::string_view label) {
    if (LayerHistory* history = HistoryInUse())
        Record(*history, label);
}

void MarkDragEdit(std::string_view label) {
    if (HistoryInUse())
        History().dragLabel = label;
}

void CommitDragEdit() {
    // The label is taken out before the push, so a second commit, or a release after a drag that
    // changed nothing, records no step.
    if (const auto label = std::exchange(History().dragLabel, std::nullopt))
        PushUndoStep(*label);
}

void UndoStep() {
    if (LayerHistory* history = HistoryInUse()) {
        // A pending drag becomes a step under its own label first; otherwise its changes would be
        // recorded as loose edits. Both calls may move current, so the target is worked out after
        // them. At the oldest step the target is -1, which RestoreUndoStep ignores.
        CommitDragEdit();
        RecordLooseEdits(*history);
        RestoreUndoStep(*history, history->current - 1);
    }
}

void RedoStep() {
    if (LayerHistory* history = HistoryInUse())
        RestoreUndoStep(*history, history->current + 1);
}

void GoToUndoStep(int step) {
    LayerHistory* history = HistoryInUse();
    if (!history || !IsIndexOf(step, history->steps) || step == history->current)
        return;
    // In a full history, one more step renumbers the others.
    const bool full = CountOf(history->steps) == kMaxUndoSteps;
    // RecordLooseEdits stands first so that it runs whether or not the history is full. If it
    // drops the oldest of ten steps, a click on step 4 must restore index 3; step 0 itself is
    // gone, so the oldest one left takes its place.
    const bool renumbered = RecordLooseEdits(*history) && full;
    RestoreUndoStep(*history, renumbered ? std::max(step - 1, 0) : step);
}

std::vector<std::string> UndoLabels() {
    std::vector<std::string> labels;
    if (const LayerHistory* history = HistoryInUse()) {
        for (const UndoEntry& step : history->steps)
            labels.push_back(step.label);
    }
    return labels;
}

int CurrentUndoStep() {
    const LayerHistory* history = HistoryInUse();
    return history ? history->current : -1;
}

void ResetUndoHistory() {
    History() = {};
}

void BeginUndoHistory(std::string_view label) {
    if (LayerHistory* history = HistoryOfLayer(); history && history->steps.empty())
        Record(*history, label);
}

}  // namespace qz
