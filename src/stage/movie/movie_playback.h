#pragma once

// Playing the movie in the editor, and recording it.
namespace qz {

// From `start` to before `end`, which are kept within the movie; a range that ends where it starts, or
// before, plays its start frame alone. A movie that plays already starts again.
void PlayMovie(int start, int end, bool loop);
// Shows the frame that was current when playback began again.
void StopMovie();
bool IsMoviePlaying();

// For each pass of the frame hook while the movie plays: the first shows the start, each later one moves on.
void TickEditorMoviePlayback();

// Saves the frame as it is shown now, as a BMP of the whole screen.
void RenderMovieFrame();
// Records the play range from its start, a frame every `drawInterval` frames of the movie.
void RecordMovie(int drawInterval);

void OpenMovieRenderDialog();

}  // namespace qz
