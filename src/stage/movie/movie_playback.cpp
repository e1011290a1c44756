/*
 * Plays the movie inside the editor and saves it as a bitmap or an AVI. PlayMovie sets the range
 * and the state; while that state lasts, the mode calls TickEditorMoviePlayback, which moves the
 * frame and applies its keys, or lets ReachEnd chain to the next movie, loop or stop. Recording is
 * the same playback with a larger step. StopMovie ends both and can be called at any time. The
 * scene's playback record and the editor's flags for recording and a fresh start carry the state
 * between passes.
 */
#include "stage/movie/movie_playback.h"

#include "model/movie_timeline.h"
#include "render/camera.h"
#include "render/clip.h"
#include "render/frame_timer.h"
#include "render/sounds.h"
#include "resources/movie.h"
#include "shell/context.h"
#include "shell/document_files.h"
#include "shell/message_boxes.h"
#include "shell/movie_files.h"
#include "shell/recording.h"
#include "shell/views.h"
#include "stage/movie/movie_editor.h"
#include "stage/movie/movie_timeline.h"

namespace qz {
namespace {

using enum MovieRenderControl;

MoviePlayback& Playback() {
    return CurrentScene().moviePlayback;
}

void StartBgm() {
    const MovieDocument& movie = CurrentScene().movie;
    if (!movie.hasBgm)
        return;
    const std::optional<Path> path = FindMovieFile(Playback().folder, {}, movie.bgmPath);
    // The message names the file found or, when the search found none, the path as the movie
    // stores it.
    if (!path || !PlayMediaClip(*path, Playback().loop))
        ShowFileError({FileFault::CANNOT_OPEN}, path.value_or(Path(movie.bgmPath)));
}

void ApplyAndCue() {
    // The sounds depend on the keys that RememberMovieKeys noted before the frame moved, so that
    // call has to come first in a pass.
    const MovieCues cues = ApplyMovieKeys(CurrentScene());
    for (const int sound : cues.sounds)
        PlaySoundSlot(sound);
    if (cues.camera) {
        SetCameraEye(cues.camera->eye);
        SetCameraTarget(cues.camera->target);
    }
}

// A movie goes on in the next one from its start, and its folder becomes the movie's.
bool ChainToNextMovie() {
    const MovieDocument& movie = CurrentScene().movie;
    if (!Playback().chain || !movie.hasNextMovie || movie.nextMovieName.empty())
        return false;
    // A copy, because LoadQzvFile puts the next movie into the scene that `movie` refers to.
    const std::string name = movie.nextMovieName;
    MovieEditorState& editor = MovieEditor();
    const std::optional<Path> path = FindMovieFile(Playback().folder, {}, name);
    if (!path || !LoadQzvFile(*path)) {
        if (!path)
            ShowMessage(Format(kNextMovieIsMissing, name));
        StopMovie();
        // True although nothing was chained: playback has already been stopped, and ReachEnd must
        // neither loop nor stop it again.
        return true;
    }
    Playback().chainedMovieName = name;
    Playback().state = MOVIE_PLAYING;
    Playback().frame = Playback().rangeStart = 0;
    // The new movie plays over its whole length, whatever range the one before it had.
    Playback().rangeEnd = CurrentScene().movie.length;
    editor.freshStart = true;
    StartBgm();
    RefreshMovieDialogs();
    return true;
}

// An empty or reversed range plays its start frame alone.
int PlayedRangeEnd(const MoviePlayback& playback) {
    // The end itself is not played, so a range from 50 to 50 becomes 50 to 51 and shows frame 50.
    return std::max(playback.rangeEnd, playback.rangeStart + 1);
}

// Whether the frame that it leaves is to be shown now: a chained movie shows its first frame on the next
// pass, and a stopped one the frame that it gives back.
bool ReachEnd() {
    if (ChainToNextMovie())
        return false;
    // A recording ignores the loop, or it would never end.
    if (Playback().loop && !MovieEditor().recording) {
        Playback().frame = Playback().rangeStart;
        StartBgm();
        return true;
    }
    StopMovie();
    return false;
}

void ShowRenderSettings(ui::Dialog& dialog) {
    const MovieRenderSettings& settings = MovieEditor().renderSettings;
    dialog.SetText(FILE_NAME, settings.name);
    dialog.SetText(RANGE_START, std::to_string(settings.rangeStart));
    dialog.SetText(RANGE_END, std::to_string(settings.rangeEnd));
    dialog.SetText(INTERVAL, std::to_string(settings.drawInterval));
}

void ReadRenderSettings(ui::Dialog& dialog, ui::Id) {
    MovieRenderSettings& settings = MovieEditor().renderSettings;
    settings.name = dialog.Text(FILE_NAME);
    // A field without a number gives an interval of 1, and 90 is cut to 60. The range fields below
    // keep their earlier values instead.
    settings.drawInterval = ClampDrawInterval(ReadWholeNumber(dialog.Text(INTERVAL)).value_or(1));
    settings.rangeStart = ReadWholeNumber(dialog.Text(RANGE_START)).value_or(settings.rangeStart);
    settings.rangeEnd = ReadWholeNumber(dialog.Text(RANGE_END)).value_or(settings.rangeEnd);
}

}  // namespace

bool IsMoviePlaying() {
    return Playback().state == MOVIE_PLAYING;
}

void PlayMovie(int start, int end, bool loop) {
    MoviePlayback& playback = Playback();
    const PlayRange range = ClampPlayRange(CurrentScene().movie, start, end);
    // Saved only from a stopped movie, so that starting again during playback still returns to the
    // frame where the user left off.
    if (!IsMoviePlaying())
        MovieEditor().savedFrame = playback.frame;
    playback.rangeStart = range.start;
    playback.rangeEnd = range.end;
    playback.loop = loop;
    // A sound whose key starts the range plays at once.
    playback.frame = std::max(range.start - 1, 0);
    // For a range that starts at 30 the keys are noted as of frame 29, and the frame is then set
    // to 30, so a key at 30 counts as newly reached.
    RememberMovieKeys(CurrentScene().movie, playback);
    playback.frame = range.start;
    playback.state = MOVIE_PLAYING;
    MovieEditor().freshStart = true;
    StartBgm();
    RefreshMovieDialogs();
    ResetFrameTimer();
}

void StopMovie() {
    MovieEditorState& editor = MovieEditor();
    // Read before the state changes. A movie that was not playing keeps its frame, since the saved
    // one belongs to an earlier playback.
    const bool wasPlaying = IsMoviePlaying();
    Playback().state = MOVIE_STOPPED;
    editor.recording = false;
    editor.freshStart = false;
    StopAviRecording();
    if (CurrentScene().movie.hasBgm || IsMediaClipPlaying())
        StopMediaClip();
    if (wasPlaying)
        Playback().frame = editor.savedFrame;
    RefreshMovieDialogs();
    RequestRedrawAll();
    ResetFrameTimer();
}

// Advances playback by one pass. The frame is compared with the range's end after it has moved, so
// a range of 0 to 300 shows 299 last at a step of 1, or 288 when recording at a step of 12.
void TickEditorMoviePlayback() {
    MoviePlayback& playback = Playback();
    MovieEditorState& editor = MovieEditor();
    // Reads the flag and clears it at once, so the first pass shows the start frame without
    // stepping past it. The keys are not noted again there, which would undo what PlayMovie
    // prepared.
    if (!std::exchange(editor.freshStart, false)) {
        RememberMovieKeys(CurrentScene().movie, playback);
        playback.frame += editor.recording ? editor.renderSettings.drawInterval : 1;
    }
    // Each pass shows one frame at most, so that no range, chain or interval can make it call itself.
    if (playback.frame < PlayedRangeEnd(playback) || ReachEnd())
        ApplyAndCue();
    editor.timeline.RequestRefresh();
    editor.timeline.RequestRepaint();
    RequestRedrawAll();
}

void RenderMovieFrame() {
    SaveLogicalScreen(Format(kBmpName, MovieEditor().renderSettings.name));
}

void RecordMovie(int drawInterval) {
    MovieEditorState& editor = MovieEditor();
    editor.renderSettings.drawInterval = ClampDrawInterval(drawInterval);
    // Taken from the timeline's fields before StopMovie asks the dialogs to refresh.
    const std::optional<PlayRange> range = ReadTimelineRange();
    const bool wasPlaying = IsMoviePlaying();
    // Stopping first puts the saved frame back, so PlayMovie then saves the frame from before any
    // playback.
    if (wasPlaying)
        StopMovie();
    // The clamp above rules out a division by zero. An interval of 12 gives 5 frames a second; the
    // division drops the remainder, so 7 gives 8.
    const int framesPerSecond = 60 / editor.renderSettings.drawInterval;
    if (!range || !StartAviRecording(Format(kAviName, editor.renderSettings.name), framesPerSecond)) {
        RefreshMovieDialogs();
        return;
    }
    // Set after StopMovie, which clears it, and before PlayMovie, so that the first step already
    // uses the draw interval.
    editor.recording = true;
    PlayMovie(range->start, range->end, false);
}

constexpr int kRenderDialogGap = 8;

void OpenMovieRenderDialog() {
    ToolDialog& dialog = MovieEditor().render;
    // The dialog is built only when it has no window; otherwise the open one is just brought
    // forward.
    if (!dialog.Get()) {
        dialog.Open(
            kMovieRenderDialog,
            {.refresh = ShowRenderSettings,
             .anyCommand = ReadRenderSettings,
             .commands = {{RENDER_SCENE, [](ui::Dialog&) { RenderMovieFrame(); }},
                          {RENDER_AVI,
                           [](ui::Dialog&) { RecordMovie(MovieEditor().renderSettings.drawInterval); }},
                          {CLOSE, dialog.Closing()}}},
            // Beside the timeline on a wide desktop, and never over the item's window, whose values it
            // records.
            Docked{Corner::BOTTOM_RIGHT, {kRenderDialogGap, kRenderDialogGap}});
    }
    dialog.Activate();
}

}  // namespace qz
