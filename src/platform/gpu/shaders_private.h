#pragma once

namespace qz::gpu {

// Each is compiled twice: in full, and with PLAIN defined for what has no texture, no highlight and no flat
// shading, where the colour alone reaches the pixel. A software renderer spends much of a line or a point on
// each value that a vertex hands on, so the plain pair draws them half as fast again.
inline constexpr const char* kFullShaders = "#version 330 core\n";
inline constexpr const char* kPlainShaders = "#version 330 core\n#define PLAIN\n";

// The matrices arrive transposed, so these multiply column vectors. Lighting is done in camera space.
inline constexpr const char* kVertexShader = R"(
layout(location = 0) in vec3 position;
layout(location = 1) in vec3 normal;
layout(location = 2) in vec4 color;
layout(location = 3) in vec3 specular;
layout(location = 4) in vec2 uv;
layout(location = 5) in float weight;

uniform mat4 toCamera[2];
uniform mat3 normalToCamera[2];
uniform mat4 toClip;
uniform mat4 normalToUv;
uniform bool lit;
uniform bool uvFromNormal;
uniform vec3 lightPosition;
uniform vec3 lightDiffuse;
uniform vec3 lightAmbient;
uniform float lightRange;
uniform float shininess;

out vec4 smoothColor;
#ifndef PLAIN
out vec3 smoothSpecular;
flat out vec4 firstColor;
flat out vec3 firstSpecular;
out vec2 texel;
#endif

// A vector of no length stays as it is.
vec3 Unit(vec3 v) {
    return v * inversesqrt(max(dot(v, v), 1e-30));
}

void main() {
    vec4 p = toCamera[0] * vec4(position, 1.0);
    vec3 n = normalToCamera[0] * normal;
    if (weight != 1.0) {
        p = mix(toCamera[1] * vec4(position, 1.0), p, weight);
        n = mix(normalToCamera[1] * normal, n, weight);
    }
    n = Unit(n);
    gl_Position = toClip * p;

    smoothColor = color;
    float glow = 1.0;
    if (lit) {
        vec3 toLight = lightPosition - p.xyz;
        float reached = dot(toLight, toLight) <= lightRange * lightRange ? 1.0 : 0.0;
        toLight = Unit(toLight);
        float facing = max(dot(n, toLight), 0.0) * reached;
        smoothColor.rgb = clamp(lightAmbient * reached + color.rgb * lightDiffuse * facing, 0.0, 1.0);
        float glint = max(dot(n, Unit(toLight - Unit(p.xyz))), 0.0);
        glow = facing > 0.0 ? pow(glint, shininess) : 0.0;
    }
#ifndef PLAIN
    texel = uvFromNormal ? (normalToUv * vec4(n, 1.0)).xy : uv;
    smoothSpecular = specular * glow;
    firstColor = smoothColor;
    firstSpecular = smoothSpecular;
#endif
}
)";

inline constexpr const char* kFragmentShader = R"(
in vec4 smoothColor;
#ifndef PLAIN
in vec3 smoothSpecular;
flat in vec4 firstColor;
flat in vec3 firstSpecular;
in vec2 texel;

uniform sampler2D image;
uniform bool flatShaded;
#endif

out vec4 pixel;

void main() {
#ifdef PLAIN
    pixel = smoothColor;
#else
    pixel = texture(image, texel) * (flatShaded ? firstColor : smoothColor);
    pixel.rgb += flatShaded ? firstSpecular : smoothSpecular;
#endif
    if (pixel.a < 0.5 / 255.0)
        discard;
}
)";

}  // namespace qz::gpu
