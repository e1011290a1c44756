#include "stage/collision/test_characters.h"

#include "render/camera.h"
#include "resources/collision_mode.h"
#include "shell/context.h"
#include "shell/folders.h"
#include "shell/input_state.h"
#include "shell/model_files.h"
#include "shell/slots.h"

namespace qz {
namespace {

constexpr int kCharacterCount = 5;

Vec3& PositionOf(int character) {
    return CurrentScene().polyModels[character]->placement.position;
}

float Anywhere() {
    constexpr int kReach = 25;
    return static_cast<float>(RandomBelow(2 * kReach) - kReach);
}

float StepBy(ui::Key less, ui::Key more) {
    constexpr float kStep = 0.2f;
    return (IsKeyDown(more) ? kStep : 0.0f) - (IsKeyDown(less) ? kStep : 0.0f);
}

}  // namespace

void PlaceTestCharacters() {
    bool loads = true;
    for (int slot = 0; slot < kCharacterCount; ++slot) {
        CreatePolyModelSlot(slot);
        loads = loads && LoadPolyModelFile(slot, Folders().data / kTestCharacterFile);
        StateOf<CollisionTrial>().characters[slot].active = true;
        if (slot > 0)
            PositionOf(slot) = {Anywhere(), 0.0f, Anywhere()};
    }
}

void RemoveTestCharacters() {
    for (int slot = 0; slot < kCharacterCount; ++slot) {
        FreePolyModelSlot(slot);
        StateOf<CollisionTrial>().characters[slot].active = false;
    }
}

void MoveTestCharacters() {
    constexpr Vec3 kCameraOffset{0.0f, 40.0f, -50.0f};
    CollisionTrial& trial = StateOf<CollisionTrial>();
    for (CollisionCharacter& character : trial.characters)
        character.groundFace.reset();
    PositionOf(0) += {StepBy(ui::Key::LEFT, ui::Key::RIGHT), 0.0f, StepBy(ui::Key::DOWN, ui::Key::UP)};
    ResolveCollisionMapCharacters(CurrentScene().collisionMap, CurrentScene().polyModels, trial);
    SetCameraEye(PlayerPosition() + kCameraOffset);
    SetCameraTarget(PlayerPosition());
}

const CollisionTrial& Trial() {
    return StateOf<CollisionTrial>();
}

Vec3 PlayerPosition() {
    const PolyModel* player = RecordIn(CurrentScene().polyModels, 0);
    return player ? player->placement.position : Vec3{};
}

}  // namespace qz
