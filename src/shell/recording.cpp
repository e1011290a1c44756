/*
 * Saves the main view's logical screen as a still picture or, frame by frame, as an AVI file. A
 * recording lasts as long as its writer exists: a successful start leaves one in the shared state,
 * RecordAviFrame feeds it, and StopAviRecording finishes and drops it. A failed start or frame
 * goes through that same stop.
 */
#include "shell/recording.h"

#include "platform/gpu/device.h"
#include "platform/media/avi_writer.h"
#include "platform/ui/common_dialogs.h"
#include "render/capture.h"
#include "render/frame_timer.h"
#include "render/logical_screen.h"
#include "shell/folders.h"
#include "shell/message_boxes.h"
#include "shell/view_camera.h"
#include "shell/view_drawing.h"
#include "shell/views.h"

namespace qz {
namespace {

constexpr const char* kStreamName = "Quazibo AVI";

struct Recording {
    Path path;
    std::optional<media::AviWriter> writer;
};

}  // namespace

bool SaveLogicalScreen(std::string_view fileName) {
    const Path path = CaptureFile(fileName);
    RenderLogicalScreen();
    return Succeeded(SaveBackBufferRect(path, kLogicalScreenAlone), path);
}

bool StartAviRecording(std::string_view fileName, int framesPerSecond) {
    StopAviRecording();
    const std::optional<media::Compression> compression = ui::ChooseCompression();
    if (compression) {
        auto& recording = StateOf<Recording>();
        recording.path = CaptureFile(fileName);
        const media::VideoFormat format{kStreamName, kLogicalScreen, framesPerSecond, *compression};
        // The writer is in place even when it could not start, so the stop finds it, reports the
        // failure and removes it.
        if (!recording.writer.emplace(recording.path, format).Ok())
            StopAviRecording();
    }
    // Time spent in the compressor dialog must not count as frame time.
    ResetFrameTimer();
    return IsRecordingAvi();
}

void StopAviRecording() {
    auto& recording = StateOf<Recording>();
    if (!recording.writer)
        return;
    const Status outcome = recording.writer->Finish();
    // Dropped before a failure is reported, so IsRecordingAvi is already false by then.
    recording.writer.reset();
    RequestRedrawAll();
    ResetFrameTimer();
    Succeeded(outcome, recording.path);
}

bool IsRecordingAvi() {
    return StateOf<Recording>().writer.has_value();
}

// The view shows the recorded picture itself, as rendering the scene a second time would double the cost.
void RecordAviFrame() {
    RenderLogicalScreen();
    const Image frame = ReadBackBuffer();
    gpu::PresentImage(MainWindow().DrawingSurface(), frame, MainLogicalScreen());

    // The optional is dereferenced without a test, so a recording must be running on entry.
    media::AviWriter& writer = *StateOf<Recording>().writer;
    writer.WriteFrame(frame);
    if (!writer.Ok())
        StopAviRecording();
}

}  // namespace qz
