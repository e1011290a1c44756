/*
 * Carries out the commands that start, open, import, save and export documents. A command that
 * would replace a whole document asks for leave first, then takes a path from a file dialog, loads
 * it, and brings the current layer, part, bone or selection in line before the panels are
 * refreshed. Saves share one template that asks for a path and writes the document. Those that go
 * through PromptSaveAs also rename the document after its file, and their callers then note it as
 * kept.
 */
#include "shell/file_commands.h"

#include "foreign/lwo.h"
#include "foreign/mx.h"
#include "foreign/x.h"
#include "model/formats/qza.h"
#include "model/formats/qzb.h"
#include "model/formats/qzc.h"
#include "model/formats/qzm.h"
#include "model/formats/qzo.h"
#include "model/formats/qzp.h"
#include "model/formats/qzv.h"
#include "resources/messages.h"
#include "resources/model_editors.h"
#include "resources/preview.h"
#include "shell/context.h"
#include "shell/document_files.h"
#include "shell/file_access.h"
#include "shell/file_dialogs.h"
#include "shell/folders.h"
#include "shell/kept_documents.h"
#include "shell/model_files.h"
#include "shell/modes.h"
#include "shell/slots.h"
#include "shell/undo.h"
#include "shell/view_fit.h"
#include "shell/views.h"

namespace qz {
namespace {

// Nothing that pointed into the layer's model before means anything in the one that is there now.
void AdoptModel(int layer) {
    // The panels are refreshed last, when the layer, the bone and the selection are already those
    // of the new model.
    MakeLayerCurrent(layer);
    Context().selectedBone = 0;
    Selection().Clear();
    RefreshModePanels();
}

// Bone models go through AdoptModel alone, which leaves the views as they stand.
void AdoptPolyModel(int layer) {
    AdoptModel(layer);
    FitAllViews();
}

// The previews of its pictures belong to the load.
void OpenPolyModel(const std::optional<Path>& path, std::string_view format = {}) {
    const PictureLoad reportingOnce;
    // A cancelled dialog gives no path and ends here. An empty format, as the QZP and open-any
    // commands pass, leaves the loader without a format from the user.
    if (path && LoadPolyModelFile(0, *path, format)) {
        AdoptPolyModel(0);
        PushUndoStep(Format(kOpenModelLabel, path->filename().native()));
    }
}

void OpenObject3D(const std::optional<Path>& path) {
    if (path && LoadObject3DFile(0, *path)) {
        Context().layer = 0;
        // Part 1 where there is one: with 5 parts min(1, 4) gives 1, with a single part min(1, 0)
        // gives 0.
        Context().currentPart = std::min(1, CountOf(CurrentObject3D()->parts) - 1);
        RefreshModePanels();
    }
}

// The Open commands load into slot 0, hence the default. QuickLoad passes the current layer for a
// mesh.
bool MayOpenOver(KeptDocument document, int slot = 0) {
    return MayReplaceDocument(document, Replacement::OPENED, slot);
}

// The question comes before the dialog, so a user who keeps the present model is not asked for a
// file.
void PromptImport(std::string_view format) {
    if (MayOpenOver(KeptDocument::POLY_MODEL))
        OpenPolyModel(ShowOpenFileDialog(format), format);
}

// Whether the save dialog starts with the document's name or with an empty field.
enum class Offer { DOCUMENT_NAME, NO_NAME };

// The path when the document was saved.
template <typename Document>
std::optional<Path> PromptSave(const Document* document, std::string_view format,
                               Result<Bytes> (*write)(const Document&), Offer offer = Offer::DOCUMENT_NAME) {
    // Callers may pass the current document unchecked: null ends in this message.
    if (!document) {
        ShowMessage(kNothingToSave);
        return std::nullopt;
    }
    // Only a suggestion, to which the dialog gives the format's extension: a model named "a.QZP"
    // is offered as "a.LWO" for an LWO export.
    const auto path = ShowSaveFileDialog(format, offer == Offer::DOCUMENT_NAME ? document->name : "");
    // `write` runs only once there is a path, and SaveDocument tests its result first, so content
    // that could not be made never reaches the disk.
    return path && SaveDocument(*path, format, write(*document)) ? path : std::nullopt;
}

// A save into the document's own kind of file, after which the document is named after that file, as
// opening it would name it: the title and the next save's offer follow.
template <typename Document>
std::optional<Path> PromptSaveAs(Document* document, std::string_view format,
                                 Result<Bytes> (*write)(const Document&)) {
    const auto path = PromptSave(document, format, write);
    // A path also proves that `document` is not null, since PromptSave returns none for a null
    // one.
    if (path)
        document->name = path->filename();
    return path;
}

// The name that the map is to keep, when a model was loaded.
std::optional<std::string> PromptCollisionModel(int slot) {
    // The name is tested before the model is loaded, so one that the map cannot store leaves the
    // slot's model alone. A name exists only where a path does, which makes `*path` valid in the
    // load.
    const auto path = ShowOpenFileDialog("QZP");
    auto name = path ? StorableNameOf(*path, CurrentScene().collisionMap.name) : std::nullopt;
    if (!name || !LoadPolyModelFile(slot, *path))
        return std::nullopt;
    RequestRedrawAll();
    return name;
}

}  // namespace

void StartNewPolyModel() {
    if (!MayReplaceDocument(KeptDocument::POLY_MODEL, Replacement::NEW))
        return;
    CreatePolyModelSlot(0);
    AdoptPolyModel(0);
}

void PromptOpenAnyAsQzp() {
    if (MayOpenOver(KeptDocument::POLY_MODEL))
        OpenPolyModel(ShowOpenFileDialogAny(kModelFileFilters, kOpenAnyTitle));
}

void PromptOpenQzpFile() {
    if (MayOpenOver(KeptDocument::POLY_MODEL))
        OpenPolyModel(ShowOpenFileDialog("QZP"));
}

void PromptSaveQzpFile() {
    if (PromptSaveAs(CurrentPolyModel(), "QZP", WriteQzp)) {
        // The writer gets the model as const, so its version is set here, and only after a save
        // that worked. A cancelled or failed one leaves the version as it was.
        CurrentPolyModel()->version = kPolyModelVersion;
        NoteDocumentKept(KeptDocument::POLY_MODEL, Context().layer);
    }
}

void PromptOpenQzmFile() {
    const auto path = ShowOpenFileDialog("QZM");
    // The file is read into a model that must be there already, hence the test. As that model is
    // not replaced by another, the layer, the selection and the views stay.
    if (path && CurrentPolyModel() && LoadQzmFile(Context().layer, *path))
        RefreshModePanels();
}

void PromptSaveQzmFile() {
    // PromptSave alone neither renames the model nor notes it as kept. The same goes for the
    // exports below.
    PromptSave(CurrentPolyModel(), "QZM", WriteQzm, Offer::NO_NAME);
}

void PromptImportDxfFile() {
    PromptImport("DXF");
}

void PromptImportLwoFile() {
    PromptImport("LWO");
}

void PromptImportMqoFile() {
    PromptImport("MQO");
}

void PromptImportMxFile() {
    PromptImport("MX");
}

void PromptImportRokFile() {
    PromptImport("ROK");
}

void PromptImportXFile() {
    PromptImport("X");
}

void PromptExportLwoFile() {
    PromptSave(CurrentPolyModel(), "LWO", ExportLwo);
}

// A texture that MX can't name is left out of the file, and the model goes all the same.
void PromptExportMxFile() {
    const auto path = PromptSave(CurrentPolyModel(), "MX", ExportMx);
    if (!path)
        return;
    // The model cannot be null here, since a path is returned only when there was a document to
    // write.
    const std::vector<std::string> leftOut = TexturesMxLeavesOut(*CurrentPolyModel());
    if (!leftOut.empty())
        ShowMessage(Format(kTexturesLeftOutOfMx, path->filename().native(), NameLines(leftOut)));
}

void PromptExportXFile() {
    PromptSave(CurrentPolyModel(), "X", ExportX, Offer::NO_NAME);
}

void QuickLoad() {
    // FileNamedBy takes the folder from a document's path, so the name is first joined to the
    // current folder to make such a path. With the folder `work` and no such file, the result is
    // `work/0.QZO`, whose loading then fails and is reported.
    const auto fileNamed = [](std::string_view name) { return FileNamedBy(Folders().current / name, name); };
    const int layer = Context().layer;
    const PictureLoad reportingOnce;
    // A 3D object goes to slot 0, whatever the layer. A mesh goes to the current layer, unlike one
    // from the Open command. In any other editor neither branch is taken.
    if (Mode().sub == SUBMODE_3D_OBJECT) {
        if (MayOpenOver(KeptDocument::OBJECT_3D))
            OpenObject3D(fileNamed("0.QZO"));
    } else if (EditsPolyModel(Mode().sub) && MayOpenOver(KeptDocument::POLY_MODEL, layer) &&
               LoadPolyModelFile(layer, fileNamed("0.QZP"))) {
        AdoptPolyModel(layer);
        PushUndoStep(kQuickLoadLabel);
    }
}

void PromptOpenQzoFile() {
    if (MayOpenOver(KeptDocument::OBJECT_3D))
        OpenObject3D(ShowOpenFileDialog("QZO"));
}

void PromptSaveQzoFile() {
    if (PromptSaveAs(CurrentObject3D(), "QZO", WriteQzo))
        NoteDocumentKept(KeptDocument::OBJECT_3D);
}

void StartNewBoneModel2D() {
    if (!MayReplaceDocument(KeptDocument::BONE_MODEL_2D, Replacement::NEW))
        return;
    // Until `inUse` is set a 2D bone slot counts as empty, and the group dialog would show nothing
    // for it.
    CreateBoneModel2DSlot(0).inUse = true;
    AdoptModel(0);
}

void PromptOpenQzbFile() {
    if (!MayOpenOver(KeptDocument::BONE_MODEL_2D))
        return;
    const PictureLoad reportingOnce;
    if (const auto path = ShowOpenFileDialog("QZB"); path && LoadQzbFile(0, *path))
        AdoptModel(0);
}

void PromptSaveQzbFile() {
    if (CurrentBoneModel2D() && PromptSaveAs(CurrentBoneModel2D(), "QZB", WriteQzb)) {
        CurrentBoneModel2D()->version = kQzbWrittenVersion;
        NoteDocumentKept(KeptDocument::BONE_MODEL_2D, Context().layer);
    }
}

void StartNewObject2D() {
    if (!MayReplaceDocument(KeptDocument::OBJECT_2D, Replacement::NEW))
        return;
    CreateObject2DSlot(0);
    Context().currentPart = 0;
    RefreshModePanels();
}

void PromptOpenQzaFile() {
    if (!MayOpenOver(KeptDocument::OBJECT_2D))
        return;
    if (const auto path = ShowOpenFileDialog("QZA"); path && LoadQzaFile(0, *path)) {
        Context().selectedBone = 0;
        // Stays on the same part number where the new object has one: with part 5 current and 3
        // parts in the file, min(5, 2) gives 2.
        Context().currentPart = std::min(Context().currentPart, CountOf(CurrentObject2D()->parts) - 1);
        RefreshModePanels();
    }
}

void PromptSaveQzaFile() {
    if (PromptSaveAs(CurrentObject2D(), "QZA", WriteQza)) {
        CurrentObject2D()->version = kObject2DVersion;
        NoteDocumentKept(KeptDocument::OBJECT_2D);
    }
}

void PromptOpenQzcFile() {
    if (!MayOpenOver(KeptDocument::COLLISION_MAP))
        return;
    if (const auto path = ShowOpenFileDialog("QZC"); path && LoadQzcFile(*path))
        RefreshModePanels();
}

void PromptSaveQzcFile() {
    CollisionMap& map = CurrentScene().collisionMap;
    // The map is a member of the scene, so its address is never null and the message about nothing
    // to save cannot come up.
    if (PromptSaveAs(&map, "QZC", WriteQzc)) {
        map.version = kCollisionMapVersion;
        NoteDocumentKept(KeptDocument::COLLISION_MAP);
    }
}

void PromptLoadCollisionMesh() {
    // The map takes the name only once the model is in its slot, so a cancelled or refused load
    // keeps the former name.
    if (const auto name = PromptCollisionModel(kGroundMeshSlot))
        CurrentScene().collisionMap.groundMeshName = *name;
}

void PromptLoadBackgroundModel() {
    if (const auto name = PromptCollisionModel(kFirstCollisionModelSlot)) {
        // Entry 0 of the map belongs to kFirstCollisionModelSlot. The whole entry is replaced, so
        // a field not named here goes back to its default.
        CurrentScene().collisionMap.models[0] = {.used = true, .name = *name};
        Context().layer = kFirstCollisionModelSlot;
    }
}

void PromptOpenQzvFile() {
    if (!MayOpenOver(KeptDocument::MOVIE))
        return;
    if (const auto path = ShowOpenFileDialog("QZV", kOpenMovieTitle); path && LoadQzvFile(*path)) {
        Context().layer = 0;
        RefreshModePanels();
    }
}

void PromptSaveQzvFile() {
    if (const auto path = PromptSaveAs(&CurrentScene().movie, "QZV", WriteQzv)) {
        // Follows the movie to the folder it was saved in, as loading sets it to the folder it
        // came from.
        CurrentScene().moviePlayback.folder = path->parent_path();
        NoteDocumentKept(KeptDocument::MOVIE);
    }
}

}  // namespace qz
