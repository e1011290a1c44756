#pragma once

namespace qz {

// The documents that a mode change, 新規作成 or 読み込み may discard. The 3D models are those of the layers,
// by their slot; each other kind is the one of the first slot, which its editor edits.
enum class KeptDocument { MOVIE, COLLISION_MAP, BONE_MODEL_2D, OBJECT_2D, POLY_MODEL, OBJECT_3D };

// The document of that kind, as it is now, has just been opened, saved or made new. A 3D model in a slot
// that is no layer is nobody's document, and is not kept.
void NoteDocumentKept(KeptDocument document, int slot = 0);

// Whether there is one and it differs from what it was then in anything that its file holds; the pose, the
// playhead and the rest that the program keeps beside a document do not count.
bool IsDocumentChanged(KeptDocument document, int slot = 0);

enum class Replacement { NEW, OPENED };

// Whether the document may make way for a new or an opened one: it is unchanged, or the user answers that
// it may go unsaved. Asked before any file dialog, so that No costs nothing.
bool MayReplaceDocument(KeptDocument document, Replacement by, int slot = 0);

}  // namespace qz
