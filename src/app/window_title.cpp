/*
 * Puts the name and version of the current document in the main window's title. UpdateWindowTitle
 * runs in each idle pass, so it builds the text anew but passes it to the window only when it
 * differs from the one shown last.
 */
#include "app/window_title.h"

#include "resources/messages.h"
#include "shell/context.h"
#include "shell/modes.h"
#include "shell/views.h"

namespace qz {
namespace {

struct ShownTitle {
    std::string text;
};

// Nothing without the document.
std::optional<std::string> TitleFor(const auto* document) {
    if (!document)
        return std::nullopt;
    return Format(kDocumentTitle, kProgramTitle, document->name, ShownVersion(document->version));
}

std::optional<std::string> TitleForMode() {
    const Scene& scene = CurrentScene();
    switch (Mode().main) {
    case MODE_2D_MODEL:
        // The sub-mode decides which of the mode's two documents is named.
        return EditsBoneModel2D(Mode().sub) ? TitleFor(CurrentBoneModel2D()) : TitleFor(CurrentObject2D());
    case MODE_3D_MODEL:
        return EditsPolyModel(Mode().sub) ? TitleFor(CurrentPolyModel()) : TitleFor(CurrentObject3D());
    case MODE_EFFECT:
        return TitleFor(&scene.effect);
    case MODE_COLLISION:
        return TitleFor(&scene.collisionMap);
    case MODE_MOVIE:
        return TitleFor(&scene.movie);
    case MODE_PREVIEW:
    case MODE_PROGRAM:
        break;
    }
    return Format(kPlainTitle, kProgramTitle);
}

}  // namespace

void UpdateWindowTitle() {
    std::string& shown = StateOf<ShownTitle>().text;
    // When the mode's document is missing, the window keeps its last title.
    if (const auto title = TitleForMode(); title && *title != shown) {
        shown = *title;
        MainWindow().SetTitle(shown);
    }
}

}  // namespace qz
