#include "shell/kept_documents.h"

#include <array>
#include <optional>

#include "model/formats/qza.h"
#include "model/formats/qzb.h"
#include "model/formats/qzc.h"
#include "model/formats/qzv.h"
#include "shell/context.h"
#include "shell/module_state.h"

namespace qz {
namespace {

// A copy of each as its file would hold it, which compares whatever the edit that changed it.
struct KeptDocuments {
    std::array<std::optional<Bytes>, 4> files;
};

// None where there is no such document. One that can't be written at all counts as empty.
std::optional<Bytes> FileOf(KeptDocument document) {
    const Scene& scene = CurrentScene();
    const auto bytes = [](Result<Bytes> file) { return std::optional(file ? *std::move(file) : Bytes()); };
    switch (document) {
    case KeptDocument::MOVIE:
        return bytes(WriteQzv(scene.movie));
    case KeptDocument::COLLISION_MAP:
        return bytes(WriteQzc(scene.collisionMap));
    case KeptDocument::BONE_MODEL_2D:
        return scene.boneModels2D[0] ? bytes(WriteQzb(*scene.boneModels2D[0])) : std::nullopt;
    case KeptDocument::OBJECT_2D:
        return scene.objects2D[0] ? bytes(WriteQza(*scene.objects2D[0])) : std::nullopt;
    }
    return std::nullopt;
}

std::optional<Bytes>& KeptFileOf(KeptDocument document) {
    return StateOf<KeptDocuments>().files[static_cast<size_t>(document)];
}

}  // namespace

void NoteDocumentKept(KeptDocument document) {
    KeptFileOf(document) = FileOf(document);
}

bool IsDocumentChanged(KeptDocument document) {
    const std::optional<Bytes> file = FileOf(document);
    return file && file != KeptFileOf(document);
}

}  // namespace qz
