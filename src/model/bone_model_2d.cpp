/*
 * Poses a flat model's bones and deforms its vertices with them. Keys are located, then
 * interpolated into one matrix per bone, and the matrices then move the vertices. The rest
 * positions are worked out afresh from the bones on each pose, so an edited skeleton needs no
 * separate update.
 */
#include "model/bone_model_2d.h"

#include "model/skinning.h"

namespace qz {
namespace {

// The root's matrices stay the identity, so a bone that is not chained can stand on them.
int BaseOf(const BoneModel2D& model, int bone) {
    return IsChained(model.bones, bone) ? ParentOf(model.bones, bone) : 0;
}

void PoseBones(BoneModel2D& model) {
    LocateBoneModel2DKeys(model);
    const std::array<Vec3, kMaxBones> restPositions = GetRestBone2DPositions(model);
    // Each matrix builds on its base's, which must be finished already, so a parent has to come
    // before its children in the list.
    for (int index = 0; index < CountOf(model.bones); ++index) {
        const Bone2D& bone = model.bones[index];
        BonePose2D& pose = model.poses[index];
        pose.keyed = InterpolateTrack(bone.tracks[model.playhead.motion], pose.at);
        if (index == 0)
            continue;

        // Only the position adds to the rest pose. Rotation and scale come from the keys alone.
        const Transform2D posed{bone.rest.position + pose.keyed.position, pose.keyed.rotation,
                                pose.keyed.scale};
        pose.matrix = MatrixOf(posed) * model.poses[BaseOf(model, index)].matrix;
        pose.restPosition = restPositions[index];
    }
}

}  // namespace

std::array<Vec3, kMaxBones> GetRestBone2DPositions(const BoneModel2D& model) {
    std::array<Matrix4, kMaxBones> matrices;
    std::array<Vec3, kMaxBones> positions;
    // Entry 0 and those past the last bone keep their default values.
    for (int bone = 1; bone < CountOf(model.bones); ++bone) {
        Transform2D rest = model.bones[bone].rest;
        // A stored rest rotation turns the other way than a key's.
        rest.rotation = -rest.rotation;
        matrices[bone] = MatrixOf(rest) * matrices[BaseOf(model, bone)];
        positions[bone] = TranslationOf(matrices[bone]);
    }
    return positions;
}

void LocateBoneModel2DKeys(BoneModel2D& model) {
    LocateNodeKeys(model, model.bones);
}

void SkinBoneModel2D(BoneModel2D& model) {
    // The skin matrices are made from the poses, so this must come first.
    PoseBones(model);
    const SkinMatrices matrices = MakeSkinMatrices(model.poses, CountOf(model.bones));
    model.deformedPositions.resize(model.positions.size());
    for (size_t vertex = 0; vertex < model.positions.size(); ++vertex) {
        model.deformedPositions[vertex] =
            ToVec2(SkinVertex(ToVec3(model.positions[vertex]), model.weights[vertex], matrices));
    }
}

}  // namespace qz
