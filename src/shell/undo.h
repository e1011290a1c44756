#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace qz {

inline constexpr int kMaxUndoSteps = 10;

// Each layer of the 3D editor has a history of its model. All of this does nothing outside the sub-modes that
// edit that model, so code that other editors share may call it freely.

// After an edit: records the model as it now is, and drops the steps that had been undone.
void PushUndoStep(std::string_view label);

// A drag notes each of its edits, and its release records them as one step.
void MarkDragEdit(std::string_view label);
void CommitDragEdit();

void UndoStep();
void RedoStep();
// Nothing for a step that does not exist.
void GoToUndoStep(int step);

// Of the current layer, oldest first.
std::vector<std::string> UndoLabels();
int CurrentUndoStep();

// These two work in any mode. The second gives the current layer its first step, unless it has one.
void ResetUndoHistory();
void BeginUndoHistory(std::string_view label);

}  // namespace qz
