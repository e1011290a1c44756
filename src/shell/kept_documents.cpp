#include "shell/kept_documents.h"

#include <map>
#include <optional>
#include <utility>

#include "model/formats/qza.h"
#include "model/formats/qzb.h"
#include "model/formats/qzc.h"
#include "model/formats/qzo.h"
#include "model/formats/qzp.h"
#include "model/formats/qzv.h"
#include "resources/messages.h"
#include "shell/context.h"
#include "shell/message_boxes.h"
#include "shell/module_state.h"

namespace qz {
namespace {

using KeptKey = std::pair<KeptDocument, int>;

// A copy of each as its file would hold it, which compares whatever the edit that changed it.
struct KeptDocuments {
    std::map<KeptKey, std::optional<Bytes>> files;
};

bool IsKept(KeptDocument document, int slot) {
    return document == KeptDocument::POLY_MODEL ? slot >= 0 && slot < kLayerCount : slot == 0;
}

// None where there is no such document. One that can't be written at all counts as empty.
std::optional<Bytes> FileOf(KeptDocument document, int slot) {
    const Scene& scene = CurrentScene();
    const auto bytes = [](Result<Bytes> file) { return std::optional(file ? *std::move(file) : Bytes()); };
    const auto bytesOf = [&](const auto& record, auto write) {
        return record ? bytes(write(*record)) : std::nullopt;
    };
    switch (document) {
    case KeptDocument::MOVIE:
        return bytes(WriteQzv(scene.movie));
    case KeptDocument::COLLISION_MAP:
        return bytes(WriteQzc(scene.collisionMap));
    case KeptDocument::BONE_MODEL_2D:
        return bytesOf(scene.boneModels2D[0], WriteQzb);
    case KeptDocument::OBJECT_2D:
        return bytesOf(scene.objects2D[0], WriteQza);
    case KeptDocument::POLY_MODEL:
        return bytesOf(scene.polyModels[slot], WriteQzp);
    case KeptDocument::OBJECT_3D:
        return bytesOf(scene.objects3D[0], WriteQzo);
    }
    return std::nullopt;
}

}  // namespace

void NoteDocumentKept(KeptDocument document, int slot) {
    if (IsKept(document, slot))
        StateOf<KeptDocuments>().files[{document, slot}] = FileOf(document, slot);
}

// One that was never kept is still as the program began with it, since only its mode changes it, and
// entering that mode makes it new.
bool IsDocumentChanged(KeptDocument document, int slot) {
    const auto& files = StateOf<KeptDocuments>().files;
    const auto kept = files.find({document, slot});
    if (!IsKept(document, slot) || kept == files.end())
        return false;
    const std::optional<Bytes> file = FileOf(document, slot);
    return file && file != kept->second;
}

bool MayReplaceDocument(KeptDocument document, Replacement by, int slot) {
    return !IsDocumentChanged(document, slot) ||
           AskQuestion(by == Replacement::NEW ? kNewWithoutSavingQuestion : kOpenWithoutSavingQuestion);
}

}  // namespace qz
