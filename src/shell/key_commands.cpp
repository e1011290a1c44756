/*
 * Applies the key commands to the document and node that VisitAnimatedDocument passes in. Creating
 * and pasting go through AddKey, which runs the given edit, refreshes the panels, reports a full
 * track if asked to, and reduces the outcome to a bool. Deleting, copying and stepping visit the
 * document directly. Copied values are kept per document type, so a paste finds only what was
 * copied from the same type.
 */
#include "shell/key_commands.h"

#include "resources/motions.h"
#include "shell/animated_document.h"
#include "shell/message_boxes.h"
#include "shell/views.h"

namespace qz {
namespace {

template <typename Document>
struct KeyClipboard {
    std::optional<KeyValue<Document>> value;
};

// The argument serves only to pick the clipboard by its type.
template <typename Document>
auto& ClipboardFor(const Document& /*document*/) {
    return StateOf<KeyClipboard<Document>>().value;
}

enum class FullTrack { REPORT, KEEP_QUIET };

bool AddKey(const auto& add, FullTrack full = FullTrack::REPORT) {
    if (Mode().editorPlaying && Mode().main == MODE_3D_MODEL)
        return false;
    // If no document is visited these values stand, so nothing is reported and the result is
    // false.
    KeyEdit outcome = KeyEdit::NOTHING;
    int capacity = 0;
    VisitAnimatedDocument([&](auto& document, int node) {
        outcome = add(document, node);
        capacity = KeyCapacity(document);
    });
    RefreshModePanels();
    if (outcome == KeyEdit::TRACK_FULL && full == FullTrack::REPORT)
        ReportFullTrack(capacity);
    return outcome == KeyEdit::DONE;
}

}  // namespace

bool CreateKeyAtPlayhead() {
    return AddKey([](auto& document, int node) { return CreateKey(document, node); });
}

bool CreateKeyQuietlyAtPlayhead() {
    return AddKey([](auto& document, int node) { return CreateKey(document, node); }, FullTrack::KEEP_QUIET);
}

bool CutKeyAtPlayhead() {
    // The copy has to come first, while the key is still there.
    CopyCurrentKey();
    return DeleteKeyAtPlayhead();
}

bool PasteKeyAtPlayhead() {
    return AddKey([](auto& document, int node) {
        const auto& copied = ClipboardFor(document);
        // An empty clipboard counts as no edit: no message, and the result is false.
        return copied ? PasteKey(document, node, *copied) : KeyEdit::NOTHING;
    });
}

bool DeleteKeyAtPlayhead() {
    bool deleted = false;
    VisitAnimatedDocument([&](auto& document, int node) { deleted = DeleteKey(document, node); });
    RefreshModePanels();
    return deleted;
}

void CopyCurrentKey() {
    VisitAnimatedDocument([](const auto& document, int node) {
        // An empty track has no current key to index, and leaves the earlier clipboard value in
        // place.
        if (const auto track = GetTrack(document, node); !track.empty())
            ClipboardFor(document) = track[CurrentKey(track, document.playhead.frame)].value;
    });
}

void ReportFullTrack(int capacity) {
    ShowMessage(Format(kTrackIsFull, capacity));
}

void StepToKeyFrame(bool forward) {
    VisitAnimatedDocument([forward](auto& document, int node) {
        const auto& keys = KeysOf(document, node);
        int& frame = document.playhead.frame;
        frame = forward ? FindPrevKeyFrame(keys, frame) : FindNextKeyFrame(keys, frame);
    });
    RefreshModePanels();
}

void ResetPoseKeys() {
    if (PolyModel* model = CurrentPolyModel())
        ResetKeysAtPlayhead(*model);
    RefreshModePanels();
}

}  // namespace qz
