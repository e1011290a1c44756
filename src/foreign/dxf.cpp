/*
 * Builds a model from the faces of a text DXF file, in which a line with a group code precedes
 * each value. ImportDxf looks for one face after another, ReadCorners takes its coordinates, and
 * the faces join the model without sharing corners. Errors gather in the line reader, whose Ok
 * ends the loops. Faces read before an error are kept and the model is marked incomplete.
 */
#include "foreign/dxf.h"

#include <optional>

#include "foreign/line_reader.h"
#include "foreign/model_building.h"

namespace qz {
namespace {

constexpr std::string_view kFaceEntity = "3DFACE";
constexpr std::array<std::string_view, 3 * kMaxCorners> kCoordinateCodes{"10", "20", "30", "11", "21", "31",
                                                                         "12", "22", "32", "13", "23", "33"};

struct DxfInput {
    LineReader lines;
    std::string line;
};

// The next line that holds more than blanks, without them. It lasts until the next call.
std::string_view ReadDxfLine(DxfInput& in) {
    in.line.clear();
    while (in.line.empty() && in.lines.Ok()) {
        for (const char c : in.lines.Line()) {
            if (c != ' ' && c != '\t')
                in.line += c;
        }
    }
    return in.line;
}

bool FindFace(DxfInput& in) {
    while (in.lines.Ok() && ReadDxfLine(in) != kFaceEntity) {
    }
    // False means that the lines ran out before another face, which ImportDxf takes as the
    // ordinary end.
    return in.lines.Ok();
}

std::optional<std::array<Vec3, kMaxCorners>> ReadCorners(DxfInput& in) {
    // Each code is skipped with its value, so that a layer or a colour "10" is not taken for the first code.
    while (in.lines.Ok() && ReadDxfLine(in) != kCoordinateCodes[0])
        in.lines.Line();

    std::array<float, kCoordinateCodes.size()> values{};
    for (size_t index = 0; index < values.size(); ++index) {
        // The loop above has already consumed the first code, so index 0 goes straight to its
        // value. The other codes must follow in exactly the table's order.
        in.lines.Require(index == 0 || ReadDxfLine(in) == kCoordinateCodes[index]);
        values[index] = ParseFloat(ReadDxfLine(in));
    }
    // One test after the loop covers the twelve values, so a face that breaks off halfway yields
    // nothing.
    if (!in.lines.Ok())
        return std::nullopt;
    const auto point = [&](int n) { return Vec3{values[3 * n], values[3 * n + 1], values[3 * n + 2]}; };
    // Swapping the first and third corners reverses the winding and leaves the fourth in place: 0,
    // 1, 2, 3 becomes 2, 1, 0, 3, the same outline the other way round.
    return std::array{point(2), point(1), point(0), point(3)};
}

}  // namespace

Result<ImportedModel> ImportDxf(ByteSpan file) {
    DxfInput in{LineReader(file)};
    ImportedModel imported;
    while (!imported.incomplete && FindFace(in)) {
        if (const auto corners = ReadCorners(in))
            AddSeparateFace(imported, *corners);
        else
            imported.incomplete = true;
    }
    // With no face at all, a face that was begun but not readable means a damaged file, and none
    // found means that this is not such a file.
    if (imported.model.faces.empty())
        return FileError{imported.incomplete ? FileFault::DAMAGED : FileFault::WRONG_FORMAT};

    imported.model.groups[0].doubleSided = true;
    imported.model.groups[0].shading = Shading::FLAT;
    return FinishModel(std::move(imported));
}

}  // namespace qz
