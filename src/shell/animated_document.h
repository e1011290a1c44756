#pragma once

#include "model/animation.h"
#include "shell/context.h"
#include "shell/modes.h"

namespace qz {

// The current part in the object sub-modes, and elsewhere the selected bone.
inline int& SelectedNode() {
    const bool parts = Mode().sub == SUBMODE_2D_OBJECT || Mode().sub == SUBMODE_3D_OBJECT;
    return parts ? Context().currentPart : Context().selectedBone;
}

// Calls `visit(document, node)` with the document that the sub-mode animates and its selected bone or part.
// Nothing happens where there is none.
void VisitAnimatedDocument(const auto& visit) {
    const auto with = [&](auto* document) {
        if (document)
            visit(*document, std::clamp(SelectedNode(), 0, CountOf(NodesOf(*document)) - 1));
    };
    switch (Mode().sub) {
    case SUBMODE_2D_OBJECT:
        return with(CurrentObject2D());
    case SUBMODE_2D_MOTION:
        return with(CurrentBoneModel2D());
    case SUBMODE_3D_OBJECT:
        return with(CurrentObject3D());
    case SUBMODE_3D_MOTION:
        return with(CurrentPolyModel());
    default:
        return;
    }
}

}  // namespace qz
