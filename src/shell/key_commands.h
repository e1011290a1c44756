#pragma once

// The keys of the selected bone or part of the animated document, at its playhead. Each command refreshes the
// panels; none records an undo step.
namespace qz {

// These say whether they have changed the track. A full one is reported, and the 3D editor adds no key while
// it plays.
bool CreateKeyAtPlayhead();
// The same, but silent about a full track: for a press that starts a drag of the key before the playhead.
bool CreateKeyQuietlyAtPlayhead();
bool CutKeyAtPlayhead();
bool PasteKeyAtPlayhead();
bool DeleteKeyAtPlayhead();

// Each kind of document has a clipboard of its own.
void CopyCurrentKey();

void ReportFullTrack(int capacity);

// One notch of the wheel: forward to the key before the playhead, back to the one after it.
void StepToKeyFrame(bool forward);

// Takes the current 3D model's keys at the playhead back to the rest pose, in any mode.
void ResetPoseKeys();

}  // namespace qz
