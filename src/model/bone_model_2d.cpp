#include "model/bone_model_2d.h"

#include "model/skinning.h"

namespace qz {
namespace {

void PoseBones(BoneModel2D& model) {
    LocateBoneModel2DKeys(model);
    std::array<Matrix4, kMaxBones> restMatrices;
    for (int index = 0; index < CountOf(model.bones); ++index) {
        const Bone2D& bone = model.bones[index];
        BonePose2D& pose = model.poses[index];
        pose.keyed = InterpolateTrack(bone.tracks[model.playhead.motion], pose.at);
        if (index == 0)
            continue;

        // The root's matrices stay the identity, so a bone that is not chained can stand on them.
        const int base = IsChained(model.bones, index) ? ParentOf(model.bones, index) : 0;
        const Transform2D posed{bone.rest.position + pose.keyed.position, pose.keyed.rotation,
                                pose.keyed.scale};
        pose.matrix = MatrixOf(posed) * model.poses[base].matrix;
        // A stored rest rotation turns the other way than a key's.
        const Transform2D rest{bone.rest.position, -bone.rest.rotation, bone.rest.scale};
        restMatrices[index] = MatrixOf(rest) * restMatrices[base];
        pose.restPosition = TranslationOf(restMatrices[index]);
    }
}

}  // namespace

void LocateBoneModel2DKeys(BoneModel2D& model) {
    LocateNodeKeys(model, model.bones);
}

void SkinBoneModel2D(BoneModel2D& model) {
    PoseBones(model);
    const SkinMatrices matrices = MakeSkinMatrices(model.poses, CountOf(model.bones));
    model.deformedPositions.resize(model.positions.size());
    for (size_t vertex = 0; vertex < model.positions.size(); ++vertex) {
        model.deformedPositions[vertex] =
            ToVec2(SkinVertex(ToVec3(model.positions[vertex]), model.weights[vertex], matrices));
    }
}

}  // namespace qz
