#pragma once

namespace qz {

// Saves and compiles the editor's text, writes Program.QZS beside it, and starts it from its first line. When
// the text can't be saved or compiled, nothing runs.
void RunProgram();

// Also frees the 3D models.
void StopProgram();

// Stops, and forgets the variables that were declared.
void ResetScriptRuntime();

bool IsProgramRunning();

// Does nothing while it is stopped.
void UpdateProgramFrame();

// The images that its last frame asked for.
void DrawProgramImageQueue();

}  // namespace qz
