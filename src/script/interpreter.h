#pragma once

#include <functional>
#include <string_view>
#include <vector>

#include "base/geometry.h"
#include "model/scene.h"
#include "platform/ui/input.h"
#include "script/script_program.h"

namespace qz {

inline constexpr int kStatementsPerFrame = 1000;
inline constexpr int kMaxImageDrawRequests = 1023;

struct ImageDrawRequest {
    int handle = 0;
    Point position;

    bool operator==(const ImageDrawRequest&) const = default;
};

struct ScriptRuntime {
    ScriptProgram program;
    std::array<float, kMaxScriptVariables> values{};
    bool running = false;
    int currentLine = 0;                       // The next to be executed.
    std::vector<ImageDrawRequest> imageQueue;  // Of the last frame.
};

// What a script reaches besides the 3D models. It is only given slots and handles that exist.
struct ScriptHost {
    std::function<bool(ui::Key)> isKeyDown;
    std::function<void(Point, std::string_view text)> queueText;
    std::function<void(Vec3)> setCameraEye;
    std::function<void(Vec3)> setCameraTarget;
    std::function<void(Vec3)> setLightPosition;
    std::function<void(std::string_view name)> changeFolder;
    std::function<void(int handle, std::string_view name)> loadImage;
    std::function<void(int slot, std::string_view name)> loadModel;
};

// Running, at the first line, with every variable at 0.
ScriptRuntime StartScript(ScriptProgram program);

// Goes on from where the last frame stopped, up to a ScreenDraw, the end of the program, or for as many
// statements as a frame may have.
void RunScriptFrame(ScriptRuntime& runtime, PolyModelSlots& models, const ScriptHost& host);

}  // namespace qz
