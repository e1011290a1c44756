/*
 * Shared helpers for the importer tests. Load and FaultOf run an importer on text and give back
 * the model or the fault; the functions ending in Of follow a face's corner indices into the
 * model's tables, so that tests compare values and not indices. The matchers describe the square
 * that the sample files hold.
 */
#pragma once

#include "foreign/imported_model.h"
#include "foreign/mx.h"
#include "support/foreign_samples.h"
#include "support/matchers.h"
#include "support/sample_models.h"
#include "support/whole_model.h"

namespace qz {

using testing::Each;
using testing::ElementsAre;
using testing::IsEmpty;

using Importer = Result<ImportedModel> (*)(ByteSpan);

// Every image has 64 by 32 pixels, but "missing.bmp".
inline Result<ImportedModel> ImportMxWithImages(ByteSpan file) {
    return ImportMx(file, [](const std::string& name) {
        return name == "missing.bmp" ? Size{} : Size{64, 32};
    });
}

// The file must load, and give a whole model.
inline ImportedModel Load(Importer import, std::string_view file) {
    Result<ImportedModel> imported = import(AsBytes(file));
    // Reports the failure and goes on with an empty model, as a fatal assertion cannot be used in
    // a function that returns a value.
    if (!imported) {
        ADD_FAILURE() << "The file was refused.";
        return {};
    }
    ExpectWholeModel(imported->model);
    return *std::move(imported);
}

inline std::optional<FileFault> FaultOf(Importer import, std::string_view file) {
    const Result<ImportedModel> imported = import(AsBytes(file));
    // Gives nothing when the file loads, so comparing the result with an expected fault then
    // fails.
    return imported ? std::nullopt : std::optional(imported.Error().fault);
}

inline std::string Replaced(std::string text, std::string_view from, std::string_view to) {
    // Replaces the first occurrence only. If the text is not found, replace throws
    // std::out_of_range, so a test cannot go on with an unchanged sample by mistake.
    return text.replace(text.find(from), from.size(), to);
}

// One entry for each corner of the face.
template <typename Entry>
std::vector<Entry> AtCorners(const PolyFace& face, const std::vector<Entry>& table,
                             uint16_t PolyFaceCorner::*index) {
    // The member pointer chooses which index of a corner is followed. An index beyond the table
    // throws instead of reading past its end.
    std::vector<Entry> entries;
    for (const PolyFaceCorner& corner : face.Corners())
        entries.push_back(table.at(corner.*index));
    return entries;
}

inline std::vector<Vec3> PositionsOf(const PolyModel& model, int face) {
    return AtCorners(model.faces.at(face), model.positions, &PolyFaceCorner::vertex);
}

inline std::vector<Vec3> NormalsOf(const PolyModel& model, int face) {
    return AtCorners(model.faces.at(face), model.normals, &PolyFaceCorner::normal);
}

inline std::vector<Vec2> UvsOf(const PolyModel& model, int face) {
    return AtCorners(model.faces.at(face), model.uvs, &PolyFaceCorner::uv);
}

inline std::vector<Color> ColorsOf(const PolyModel& model, int face) {
    return AtCorners(model.faces.at(face), model.colors, &PolyFaceCorner::color);
}

inline std::vector<int> GroupsOfFaces(const PolyModel& model) {
    std::vector<int> groups;
    for (const PolyFace& face : model.faces)
        groups.push_back(face.group);
    return groups;
}

// Empty for a group without a texture.
inline std::vector<std::string> TexturesOfGroups(const PolyModel& model) {
    std::vector<std::string> names;
    for (const PolyGroup& group : model.groups)
        names.push_back(model.textures.at(group.texture).name);
    return names;
}

template <typename Vector>
auto AreNear(const std::vector<Vector>& expected) {
    // The order counts: entry 0 is compared with expected entry 0, and the sizes must agree.
    std::vector<testing::Matcher<Vector>> matchers;
    for (const Vector& vector : expected)
        matchers.push_back(IsNear(vector));
    return testing::ElementsAreArray(matchers);
}

inline auto IsTheSampleSquare() {
    // Corners must come in this order, so a face that is turned over or starts at another corner
    // does not match.
    return ElementsAre(IsAt(-2, 0), IsAt(-2, 4), IsAt(2, 4), IsAt(2, 0));
}

inline auto FacesTheFront() {
    // Each also accepts an empty list, so the number of corners has to be checked through the
    // positions.
    return Each(IsAt(0, 0, -1));
}

}  // namespace qz
