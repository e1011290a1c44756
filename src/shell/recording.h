#pragma once

#include <string_view>

// Pictures of the main view's logical screen, whole even where the window cuts it off. The files go into the
// base folder, and a failure has been reported when these return.
namespace qz {

// Renders the scene as it is posed now into the file of this name, which includes the extension.
bool SaveLogicalScreen(std::string_view fileName);

// Asks for the compressor and starts the file of this name, which includes the extension. False when that is
// cancelled or fails. From then on every idle pass adds exactly one frame, after the mode's frame hook, and
// draws no other view. An older file stays as it was until the recording has been stopped without a failure.
bool StartAviRecording(std::string_view fileName, int framesPerSecond);

// Completes the file. Quitting does so too. Nothing happens without a recording.
void StopAviRecording();

// A frame that can't be written ends the recording.
bool IsRecordingAvi();

// For the idle pass.
void RecordAviFrame();

}  // namespace qz
