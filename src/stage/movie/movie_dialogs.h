#pragma once

// The dialogs of the movie's items, one for each kind, and the scene's.
namespace qz {

// Opens the dialog of the current item's kind, alone among the item dialogs.
void ShowMovieItemDialog();

}  // namespace qz
