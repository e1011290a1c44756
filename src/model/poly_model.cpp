/*
 * Replaces a model's content or buffer mode, and marks the renderer's copy as out of date.
 */
#include "model/poly_model.h"

namespace qz {

void CopyPolyModel(const PolyModelContent& source, PolyModel& destination) {
    static_cast<PolyModelContent&>(destination) = source;
    destination.rebuildBuffers = true;
    // The new content may have fewer motions than the playhead expects.
    if (!IsIndexOf(destination.playhead.motion, destination.motions))
        destination.playhead.motion = 0;
}

void SetPolyModelVertexBufferMode(PolyModel& model, PolyVertexBufferMode mode) {
    model.vertexBufferMode = mode;
    model.rebuildBuffers = true;
}

}  // namespace qz
