#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <span>

#include "base/geometry.h"
#include "platform/gpu/texture.h"

// Space is left-handed, points are row vectors, and a face that runs clockwise on the screen is a front face.
// Depth runs from 0 to 1, and an equal depth passes. On the screen the origin is the top left, pixel centres
// lie on whole numbers, and a line's last pixel is not drawn. A pixel's colour is its texel times its vertex
// colour; where that has no alpha nothing is written, not even depth.
namespace qz::gpu {

using Float3 = std::array<float, 3>;
using Matrix = std::array<float, 16>;  // Row by row.

inline constexpr Matrix kIdentity{1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1};
inline constexpr Rgba kNoSpecular{0, 0, 0, 0};

struct Vertex {
    Float3 position{};
    Float3 normal{};
    Rgba color;
    Rgba specular = kNoSpecular;  // Added after texturing: as a highlight when lit, else as it is.
    float u = 0;
    float v = 0;
    float weight = 1;  // The share of the first world matrix; the second has the rest.
};

using Index = uint32_t;

// A point light. The ambient colour is added as it is, whatever the colour of the vertex.
struct Light {
    Float3 position{};
    Float3 diffuse{1, 1, 1};
    Float3 ambient{};
    float range = 1000;
    float shininess = 20;
};

// What holds for many draws. Each frame starts with these defaults and a viewport that covers it.
struct Environment {
    Rect viewport;  // It clips screen-space vertices too, but does not move them.
    Matrix view = kIdentity;
    Matrix projection = kIdentity;
    Light light;
    Matrix normalToUv = kIdentity;  // From a unit normal in camera space, for State::uvFromNormal.
};

enum class Space : uint8_t {
    WORLD,
    SCREEN,  // x and y are pixels and z is depth. Such vertices are never lit, culled or given coordinates.
};

enum class Fill : uint8_t { POINTS, WIREFRAME, SOLID };
enum class Blend : uint8_t { ALPHA, ADDITIVE };

enum class Stencil : uint8_t {
    OFF,
    COUNT_VOLUME,   // Writes no colour or depth: visible front faces count up, visible back faces down.
    WHERE_COUNTED,  // Draws where the count is not 0, and neither tests nor writes depth.
};

struct State {
    const Texture* texture = nullptr;
    Space space = Space::WORLD;
    Fill fill = Fill::SOLID;
    Blend blend = Blend::ALPHA;
    Stencil stencil = Stencil::OFF;
    bool flat = false;  // A triangle takes the colours of its first vertex.
    bool lit = false;
    bool uvFromNormal = false;

    bool operator==(const State&) const = default;
};

enum class Primitive : uint8_t { POINTS, LINES, TRIANGLES };

void SetEnvironment(const Environment& environment);

// The identity at the start of each frame.
void SetWorld(const Matrix& world);
void SetWorld(const Matrix& first, const Matrix& second);

// Consecutive draws under one state reach the device as one, so it is fine to draw face by face.
void Draw(const State& state, Primitive primitive, std::span<const Vertex> vertices);
void DrawIndexed(const State& state, std::span<const Vertex> vertices, std::span<const Index> triangles);

// Puts each texel on one of the display's own pixels, so that nothing is blurred. The corner is the top left
// one, on the screen.
void DrawTexels(const Texture& texture, float left, float top, Rgba color);

// Vertices that stay on the device from frame to frame. Without indices they are drawn in their order.
class Buffer {
public:
    Buffer(Primitive primitive, std::span<const Vertex> vertices, std::span<const Index> indices = {});
    Buffer(Buffer&& other) noexcept;
    Buffer& operator=(Buffer&& other) noexcept;
    ~Buffer();

    // Takes as many vertices as the buffer was made with.
    void Update(std::span<const Vertex> vertices);
    void Draw(const State& state) const;

private:
    struct Parts;
    std::unique_ptr<Parts> parts_;
};

}  // namespace qz::gpu
