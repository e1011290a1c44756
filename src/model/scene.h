#pragma once

#include <array>
#include <optional>

#include "model/bone_model_2d.h"
#include "model/collision_map.h"
#include "model/effect.h"
#include "model/movie.h"
#include "model/object_2d.h"
#include "model/object_3d.h"
#include "model/poly_model.h"

namespace qz {

inline constexpr int kPolyModelSlotCount = 17;
inline constexpr int kBoneModel2DSlotCount = 32;
inline constexpr int kObject2DSlotCount = 8;
inline constexpr int kObject3DSlotCount = 17;

// The first 3D model slots are the layers. A collision map's models follow them, with its ground among them.
inline constexpr int kLayerCount = 10;
inline constexpr int kFirstCollisionModelSlot = 10;
inline constexpr int kGroundMeshSlot = 13;

template <typename Record, int count>
using Slots = std::array<std::optional<Record>, count>;

using PolyModelSlots = Slots<PolyModel, kPolyModelSlotCount>;
using BoneModel2DSlots = Slots<BoneModel2D, kBoneModel2DSlotCount>;
using Object2DSlots = Slots<Object2D, kObject2DSlotCount>;
using Object3DSlots = Slots<Object3D, kObject3DSlotCount>;

// Null for an empty slot and for a number that is no slot.
template <typename Table>
auto* RecordIn(Table& slots, int slot) {
    return IsIndexOf(slot, slots) && slots[slot] ? &*slots[slot] : nullptr;
}

// Every open document.
struct Scene {
    PolyModelSlots polyModels;
    BoneModel2DSlots boneModels2D;
    Object2DSlots objects2D;
    Object3DSlots objects3D;
    CollisionMap collisionMap;
    MovieDocument movie;
    MoviePlayback moviePlayback;
    EffectDocument effect;
};

// Brings every record into the pose of its playhead.
void PoseScene(Scene& scene);

}  // namespace qz
