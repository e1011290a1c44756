/*
 * Turns a State, the Environment and the world matrices into OpenGL state and shader uniforms.
 * Build compiles the two programs and makes the settings that stay; Begin resets what a frame
 * carries; Apply then prepares one draw call from the values set last. The setters only store
 * values, so draws held back under the old ones must be sent before they are called.
 */
#include <algorithm>

#include <QMatrix4x4>

#include "platform/gpu/pipeline_private.h"
#include "platform/gpu/shaders_private.h"

namespace qz::gpu {
namespace {

// QMatrix4x4 reads the array row by row, so the transpose moves a translation from elements 12 to
// 14 into the last column.
QMatrix4x4 ForColumnVectors(const Matrix& matrix) {
    return QMatrix4x4(matrix.data()).transposed();
}

QVector3D ToVector(const Float3& values) {
    return {values[0], values[1], values[2]};
}

// The inverse transpose, made of cross products. Unlike QMatrix4x4's it holds for the smallest scales too.
QMatrix3x3 NormalMatrix(const QMatrix4x4& matrix) {
    const QVector3D axes[] = {matrix.column(0).toVector3D(), matrix.column(1).toVector3D(),
                              matrix.column(2).toVector3D()};
    // A matrix that flattens onto a plane has no volume, and the bare cross products then still
    // give the plane's normal. Their length doesn't matter, as the shader makes normals unit
    // length. A scale of 2, 1, 1 has volume 2 and gives 0.5, 1, 1.
    const float volume = QVector3D::dotProduct(axes[0], QVector3D::crossProduct(axes[1], axes[2]));
    QMatrix3x3 result;
    for (int column = 0; column < 3; ++column) {
        const QVector3D cross = QVector3D::crossProduct(axes[(column + 1) % 3], axes[(column + 2) % 3]);
        for (int row = 0; row < 3; ++row)
            result(row, column) = volume == 0 ? cross[row] : cross[row] / volume;
    }
    return result;
}

void Enable(GLenum feature, bool on) {
    if (on)
        Gl().glEnable(feature);
    else
        Gl().glDisable(feature);
}

void ApplyStencil(Stencil stencil) {
    auto& gl = Gl();
    const bool counts = stencil == Stencil::COUNT_VOLUME;
    Enable(GL_STENCIL_TEST, stencil != Stencil::OFF);
    // Without the depth test OpenGL writes no depth either, whatever the mask.
    Enable(GL_DEPTH_TEST, stencil != Stencil::WHERE_COUNTED);
    gl.glStencilFunc(counts ? GL_ALWAYS : GL_NOTEQUAL, 0, ~0u);
    // Only faces that pass the depth test count. Wrapping makes their order irrelevant: a back
    // face drawn first takes 0 to 255 and the front face brings it back to 0, where clamping would
    // leave 1.
    gl.glStencilOpSeparate(GL_FRONT, GL_KEEP, GL_KEEP, counts ? GL_INCR_WRAP : GL_KEEP);
    gl.glStencilOpSeparate(GL_BACK, GL_KEEP, GL_KEEP, counts ? GL_DECR_WRAP : GL_KEEP);
    gl.glColorMask(!counts, !counts, !counts, !counts);
    gl.glDepthMask(!counts);
}

void ApplyRasterState(const State& state) {
    constexpr GLenum kPolygonModes[] = {GL_POINT, GL_LINE, GL_FILL};
    auto& gl = Gl();
    gl.glPolygonMode(GL_FRONT_AND_BACK, kPolygonModes[static_cast<int>(state.fill)]);
    // The frame stays opaque, or a compositor would let the desktop shine through it.
    gl.glBlendFuncSeparate(GL_SRC_ALPHA, state.blend == Blend::ADDITIVE ? GL_ONE : GL_ONE_MINUS_SRC_ALPHA,
                           GL_ZERO, GL_ONE);
    // Back faces of a counted volume must be drawn, since they count down.
    Enable(GL_CULL_FACE, state.space == Space::WORLD && state.stencil != Stencil::COUNT_VOLUME);
    ApplyStencil(state.stencil);
}

}  // namespace

std::optional<std::string> Pipeline::Build() {
    for (const auto& [program, kind] : {std::pair{&full_, kFullShaders}, std::pair{&plain_, kPlainShaders}}) {
        if (!program->addShaderFromSourceCode(QOpenGLShader::Vertex, QByteArray(kind) + kVertexShader) ||
            !program->addShaderFromSourceCode(QOpenGLShader::Fragment, QByteArray(kind) + kFragmentShader) ||
            !program->link())
            return program->log().toStdString();
    }

    auto& gl = Gl();
    // This fills the default texture, which stands in wherever there is none.
    constexpr Rgba kWhite{255, 255, 255};
    gl.glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, 1, 1, 0, GL_RGBA, GL_UNSIGNED_BYTE, &kWhite);
    gl.glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_NEAREST);
    gl.glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_NEAREST);
    gl.glEnable(GL_BLEND);
    gl.glDepthFunc(GL_LEQUAL);
    gl.glFrontFace(GL_CW);
    // By default OpenGL takes flat values from the last vertex, but State::flat promises the
    // first.
    gl.glProvokingVertex(GL_FIRST_VERTEX_CONVENTION);
    return std::nullopt;
}

void Pipeline::Begin(const Frame& frame) {
    frame_ = frame;
    environment_ = {.viewport = {0, 0, frame.size.width, frame.size.height}};
    worlds_ = {kIdentity, kIdentity};
    Gl().glLineWidth(frame.pixelRatio);
    Gl().glPointSize(frame.pixelRatio);
}

void Pipeline::Apply(const State& state, Primitive primitive, bool highlights) {
    const bool inWorld = state.space == Space::WORLD;
    QOpenGLShaderProgram& program = state.texture || state.flat || highlights ? full_ : plain_;
    // Uniforms go to the bound program and stay with it, so whichever is chosen gets them all
    // again. Names that the plain one lacks, such as flatShaded, are ignored.
    program.bind();
    ApplyRasterState(state);
    ApplyTransforms(program, state.space, primitive);
    ApplyLight(program);
    program.setUniformValue("lit", inWorld && state.lit);
    program.setUniformValue("uvFromNormal", inWorld && state.uvFromNormal);
    program.setUniformValue("normalToUv", ForColumnVectors(environment_.normalToUv));
    program.setUniformValue("flatShaded", state.flat);
    Gl().glBindTexture(GL_TEXTURE_2D, state.texture ? state.texture->Name() : 0);
}

void Pipeline::ApplyTransforms(QOpenGLShaderProgram& program, Space space, Primitive primitive) {
    const Rect& area = environment_.viewport;
    // At least one pixel, since the sizes are divisors below.
    const int width = std::max(frame_.ToDevice(area.width), 1);
    const int height = std::max(frame_.ToDevice(area.height), 1);
    // OpenGL counts y from the bottom: in a frame 900 device pixels high, an area 300 high that
    // starts 150 from the top gets 450.
    Gl().glViewport(frame_.ToDevice(area.x), frame_.DeviceSize().height - frame_.ToDevice(area.y) - height,
                    width, height);

    // On a scaled display a line runs through the middle of a logical pixel, and a face starts at its edge.
    const float centre = (primitive == Primitive::TRIANGLES ? 1.0f : frame_.pixelRatio) / 2 - kEdgeBias;
    QMatrix4x4 toClip;
    // Moves points right and down by `centre` device pixels, because OpenGL has its pixel centres
    // at halves, and with the scale takes depth from 0..1 to -1..1. The offsets are multiplied by
    // w, so they survive the perspective divide.
    toClip.translate(2 * centre / width, -2 * centre / height, -1);
    toClip.scale(1, 1, 2);

    QMatrix4x4 toCamera[2];
    if (space == Space::WORLD) {
        toClip *= ForColumnVectors(environment_.projection);
        for (const int i : {0, 1})
            toCamera[i] = ForColumnVectors(environment_.view) * ForColumnVectors(worlds_[i]);
    } else {
        // The last call acts first on a vertex. With a ratio of 1 and a viewport 200 wide at x
        // 100, an x of 100 ends at -1 and one of 300 at 1. toCamera stays the identity here.
        toClip.translate(-1, 1);
        toClip.scale(2 * frame_.pixelRatio / width, -2 * frame_.pixelRatio / height);
        toClip.translate(-area.x, -area.y);
    }
    const QMatrix3x3 normalToCamera[] = {NormalMatrix(toCamera[0]), NormalMatrix(toCamera[1])};
    program.setUniformValue("toClip", toClip);
    program.setUniformValueArray("toCamera", toCamera, 2);
    program.setUniformValueArray("normalToCamera", normalToCamera, 2);
}

// The light's position is in world space, and the view takes it to camera space, where the shader
// works. The world matrices don't move it.
void Pipeline::ApplyLight(QOpenGLShaderProgram& program) {
    const Light& light = environment_.light;
    program.setUniformValue("lightPosition",
                            ForColumnVectors(environment_.view).map(ToVector(light.position)));
    program.setUniformValue("lightDiffuse", ToVector(light.diffuse));
    program.setUniformValue("lightAmbient", ToVector(light.ambient));
    program.setUniformValue("lightRange", light.range);
    program.setUniformValue("shininess", light.shininess);
}

}  // namespace qz::gpu
