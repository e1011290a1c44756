/*
 * Builds the cub from balls and lathed solids, each of which is bound to its bones while its
 * vertices are added. MakeCharacter fixes the order: the groups and the skeleton come first,
 * because the parts refer to groups by index and to bones by the numbers that AddSkeleton gives,
 * and the limbs are placed at the bones' rest positions. Normals are not computed here.
 */
#include "character.h"

#include "model/poly_model_pose.h"
#include "shapes.h"
#include "skeleton.h"

namespace qz {
namespace {

// The groups' numbers.
constexpr int kFur = 0;
constexpr int kCream = 1;
constexpr int kDark = 2;
constexpr int kBlush = 3;
constexpr int kJumper = 4;
constexpr int kShorts = 5;
constexpr int kRed = 6;

constexpr Vec3 kHeadCenter{0.0f, 11.1f, 0.0f};
constexpr Vec3 kHeadRadii{3.5f, 2.9f, 3.0f};

std::vector<PolyGroup> MakeGroups() {
    // The order must match the constants from kFur to kRed: kJumper is 4, so the jumper is the
    // fifth entry.
    std::vector<PolyGroup> groups{
        {.name = "毛皮", .color = {214, 150, 88}},
        {.name = "口もと", .color = {255, 236, 200}},
        {.name = "目と鼻", .color = {48, 30, 26}, .specular = true},
        {.name = "ほっぺ", .color = {245, 135, 120}},
        {.name = "セーター", .texture = 1, .color = {}},
        {.name = "ズボン", .color = {62, 78, 128}},
        {.name = "マフラーと靴", .color = {222, 68, 58}},
    };
    for (PolyGroup& group : groups)
        group.projection = UvProjection::HAND_EDITED;
    return groups;
}

// Gives the bone the full weight wherever the vertex lies.
auto Follow(uint16_t bone) {
    return [bone](Vec3) { return VertexWeight{bone, 0, 1.0f, false}; };
}

// Follows one bone above the joint and the other below it, and both near it.
auto Bend(uint16_t upper, uint16_t lower, float jointHeight) {
    return [=](Vec3 position) {
        // The upper bone has half the weight at the joint and 0.6 more for each unit above it.
        // Half a unit above, the split is 0.8 to 0.2; from about 0.83 units away, one bone has it
        // all.
        const float share = std::min(0.5f + 0.6f * (position.y - jointHeight), 1.0f);
        return share > 0.0f ? VertexWeight{upper, lower, share, false} : Follow(lower)(position);
    };
}

// Twice as many sides as bands makes the steps equal both ways: 4 bands and 8 sides are 45 degrees
// each.
void AddBall(PolyModel& model, int group, uint16_t bone, const Matrix4& placement, int bands = 4) {
    AddLathe(model, BallProfile(bands), 2 * bands, {placement, group, Follow(bone)});
}

Matrix4 Oval(Vec3 center, Vec3 radii) {
    return BuildWorldMatrix(center, {}, radii);
}

// An oval that lies on the head, so many degrees round from the front and up from the middle. Its poles point
// in and out, which gives it a round outline with few faces.
Matrix4 OnHead(float round, float up, Vec3 radii) {
    const Vec3 angles{-round, up, 0.0f};
    const Vec3 direction = TransformPoint({0.0f, 0.0f, -1.0f}, BuildWorldMatrix({}, angles));
    // The factor of 0.97 sinks the centre slightly below the head's surface, so that the oval is
    // embedded and doesn't merely touch it.
    const Vec3 center = TransformPoint(direction * 0.97f, Oval(kHeadCenter, kHeadRadii));
    // The left matrix acts first, so the poles are tipped from Y to Z before the radii apply. The
    // radii therefore read as across, up and outwards: the muzzle is 1.35 wide, 1.0 high and 0.8
    // deep to each side of its centre.
    return MakeRotationMatrixX(90.0f) * BuildWorldMatrix(center, angles, radii);
}

void AddHead(PolyModel& model, uint16_t head) {
    AddBall(model, kFur, head, Oval(kHeadCenter, kHeadRadii), 10);
    AddBall(model, kCream, head, OnHead(0.0f, -17.0f, {1.35f, 1.0f, 0.8f}), 6);
    AddBall(model, kDark, head, Oval({0.0f, 10.45f, -3.5f}, {0.46f, 0.32f, 0.25f}));
    // The sign mirrors the eye, the cheek and the ear to the other half of the face.
    for (const float side : {1.0f, -1.0f}) {
        AddBall(model, kDark, head, OnHead(side * 25.0f, 7.0f, {0.33f, 0.46f, 0.22f}));
        AddBall(model, kBlush, head, OnHead(side * 42.0f, -13.0f, {0.58f, 0.4f, 0.16f}));
        const Matrix4 upright = MakeRotationMatrixX(90.0f);
        AddBall(model, kFur, head, upright * Oval({side * 2.45f, 13.8f, 0.1f}, {1.2f, 1.2f, 0.65f}), 6);
        AddBall(model, kCream, head, upright * Oval({side * 2.5f, 13.9f, -0.35f}, {0.68f, 0.68f, 0.3f}));
    }
}

void AddBody(PolyModel& model, uint16_t body) {
    constexpr int kSides = 16;
    const Matrix4 flattened = MakeScalingMatrix({1.0f, 1.0f, 0.86f});
    // Each point is a radius and a height, from the top down. The first and last radius are 0,
    // which closes the solid. Flattening makes the widest radius of 2.65 about 2.28 from front to
    // back.
    const Profile jumper{{0, 8.7f},  {1.5f, 8.4f},  {2.15f, 7.3f}, {2.55f, 6},
                         {2.65f, 5}, {2.55f, 4.6f}, {0, 4.6f}};
    const Profile scarf{{0, 9}, {1.9f, 8.9f}, {2.25f, 8.5f}, {2.25f, 8.1f}, {1.9f, 7.75f}, {0, 7.75f}};
    AddLathe(model, jumper, kSides, {flattened, kJumper, Follow(body)});
    AddLathe(model, scarf, kSides, {flattened, kRed, Follow(body)});
    AddBall(model, kRed, body, BuildWorldMatrix({0.9f, 7.1f, -1.85f}, {-20, 18, -12}, {0.55f, 1.2f, 0.3f}));
    AddBall(model, kShorts, body, Oval({0.0f, 4.7f, 0.0f}, {2.4f, 1.5f, 2.05f}), 6);
    AddBall(model, kCream, body, Oval({0.0f, 4.3f, 2.25f}, kUnitScale * 0.75f));
}

void AddArmAndLeg(PolyModel& model, const Limbs& limbs) {
    constexpr int kSides = 10;
    const std::array<Vec3, kMaxBones> joints = GetRestPolyBonePositions(model);

    // The sleeve and the paw are laid out with the joint at the origin and the arm hanging down;
    // this turns them outwards and moves them to the joint.
    const Matrix4 shoulder = BuildWorldMatrix(joints[limbs.arm], {0.0f, 0.0f, limbs.side * -36.0f});
    const Profile sleeve{{0, 0.6f}, {0.6f, 0.3f}, {0.78f, -0.8f}, {0.8f, -2.2f}, {0.7f, -2.5f}, {0, -2.5f}};
    AddLathe(model, sleeve, kSides, {shoulder, kJumper, Follow(limbs.arm)});
    AddBall(model, kFur, limbs.arm, Oval({0.0f, -2.85f, 0.0f}, kUnitScale * 0.76f) * shoulder, 5);

    const Matrix4 hip = MakeTranslationMatrix(joints[limbs.thigh]);
    const Profile shorts{{0, 0.8f}, {1.0f, 0.3f}, {1.12f, -0.7f}, {1.08f, -1.5f}, {0, -1.5f}};
    const Profile leg{{0, -0.8f}, {0.8f, -1}, {0.8f, -1.8f}, {0.74f, -2.6f}, {0.68f, -3.3f}, {0, -3.6f}};
    AddLathe(model, shorts, kSides, {hip, kShorts, Follow(limbs.thigh)});
    // Weights are worked out from placed positions, so the knee's height is given in the model's
    // space and not relative to the hip. The leg begins inside the shorts, which hides its upper
    // end.
    AddLathe(model, leg, kSides, {hip, kFur, Bend(limbs.thigh, limbs.shin, joints[limbs.shin].y)});

    const Profile shoe{{0, 1.5f}, {0.55f, 1.35f}, {0.9f, 0.9f}, {1, 0.35f}, {0.9f, 0}, {0, 0}};
    // Only x comes from the foot's joint. With y at 0 the shoe stands on the ground, and in depth
    // it runs from -1.95 at the toes to 1.15 at the heel.
    const Matrix4 sole = Oval({joints[limbs.foot].x, 0.0f, -0.4f}, {1.05f, 1.0f, 1.55f});
    AddLathe(model, shoe, kSides, {sole, kRed, Follow(limbs.foot)});
}

}  // namespace

PolyModel MakeCharacter(const std::string& knitFile) {
    PolyModel model;
    model.textures.push_back({true, knitFile});
    model.groups = MakeGroups();
    model.bones.resize(1);
    const Skeleton skeleton = AddSkeleton(model);
    AddHead(model, skeleton.head);
    AddBody(model, skeleton.body);
    for (const Limbs& limbs : skeleton.limbs)
        AddArmAndLeg(model, limbs);
    AnimateWalk(model, skeleton);
    return model;
}

}  // namespace qz
