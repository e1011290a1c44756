/*
 * Takes a 3D model from its playhead to a skinned mesh: keys are located, joints posed, vertices
 * moved, and normals computed from the moved vertices. Each step reads what the one before left in
 * the model, so the order matters.
 */
#include "model/poly_model_pose.h"

#include "model/normals.h"

namespace qz {

std::array<Vec3, kMaxBones> GetRestPolyBonePositions(const PolyModelContent& model) {
    return RestPositions(model.bones, [](const PolyBone& bone) { return bone.rest.position; });
}

void LocatePolyModelKeys(PolyModel& model) {
    LocateNodeKeys(model, model.bones);
}

void PosePolyModel(PolyModel& model) {
    LocatePolyModelKeys(model);
    PoseJoints(model.poses, model.bones, GetRestPolyBonePositions(model), [&](int bone) {
        const KeyTrack<BoneKey3D>& track = model.bones[bone].tracks[model.playhead.motion];
        // An empty track yields no transform, which tells PoseJoints that the bone has no key
        // here.
        return track.empty() ? std::nullopt : std::optional(InterpolateTrack(track, model.poses[bone].at));
    });
}

void SkinPolyModel(PolyModel& model) {
    PosePolyModel(model);
    // A hidden model has its poses updated, but its skin stays as it was last filled.
    if (!model.visible)
        return;

    const SkinMatrices matrices = MakeSkinMatrices(model);
    const size_t boneCount = model.bones.size();
    Skin& skin = model.skin;
    skin.positions.resize(model.positions.size());
    for (size_t vertex = 0; vertex < model.positions.size(); ++vertex) {
        VertexWeight& weight = model.weights[vertex];
        // This changes the stored weight before it is used to index the matrices: with five bones,
        // a boneA of 7 becomes 0.
        if (weight.boneA >= boneCount)
            weight.boneA = 0;
        if (weight.boneB >= boneCount && weight.IsBlended())
            weight.boneB = 0;
        skin.positions[vertex] = SkinVertex(model.positions[vertex], weight, matrices);
    }
    ComputeNormals(model.faces, skin.positions, skin.faceNormals, skin.vertexNormals);
}

}  // namespace qz
