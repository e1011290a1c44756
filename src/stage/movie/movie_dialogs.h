#pragma once

// The dialogs of the movie's items, one for each kind, and the scene's.
namespace qz {

// Opens those that are closed. The current item's dialog alone is shown.
void OpenMovieItemDialogs();

}  // namespace qz
