#pragma once

#include "render/frame_pass.h"

namespace qz {

// Each goes through its slots or items in order, and draws what is shown on the logical screen.
void DrawBoneModels2D(const BoneModel2DSlots& models, const ModelDisplay& display);
void DrawObjects2D(const Object2DSlots& objects);
void DrawMovieImages(const MovieDocument& movie, int frame, std::span<const ImageHandle> images);

}  // namespace qz
