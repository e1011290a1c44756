#pragma once

namespace qz {

// The documents that a mode change may discard besides the 3D models, which keep an undo history.
enum class KeptDocument { MOVIE, COLLISION_MAP, BONE_MODEL_2D, OBJECT_2D };

// The document of that kind, as it is now, has just been opened, saved or made new. The 2D ones are those of
// the first slot, which the 2D editor edits.
void NoteDocumentKept(KeptDocument document);

// Whether there is one and it differs from what it was then in anything that its file holds; the pose, the
// playhead and the rest that the program keeps beside a document do not count.
bool IsDocumentChanged(KeptDocument document);

}  // namespace qz
