/*
 * Turns a text model of one value per line into a PolyModel, in two stages. Points, edges, faces
 * and palette are read in that order, because edges are checked against the points and faces
 * against the edges. A bad value only marks the shared LineReader, and ImportRok tests that mark
 * once, before it uses any index. It then walks each face's edges into a ring of points and adds
 * the ring as a face.
 */
#include "foreign/rok.h"

#include "foreign/line_reader.h"
#include "foreign/model_building.h"

namespace qz {
namespace {

constexpr float kImportScale = 10.0f;
constexpr int kPaletteEntries = 13;
constexpr Color kUnpaintedColor{128.0f, 128.0f, 128.0f};

// Indexed by a face's palette number, of which 0 is not in the file.
using Palette = std::array<Color, kPaletteEntries + 1>;

struct Edge {
    int from = 0;
    int to = 0;
};

struct RokFace {
    int cornerCount = 0;
    int paletteNumber = 0;
    std::array<int, kMaxCorners> edges{};
};

// Returns the number even when it is out of range, so it may be used only once the reader is known
// to be Ok().
int ReadNumber(LineReader& in, int lowest, int highest) {
    const int number = ParseInt(in.Line());
    in.Require(number >= lowest && number <= highest);
    return number;
}

// The file counts from 1.
int ReadIndexInto(LineReader& in, const auto& table) {
    // In a table of 5, the number 5 gives index 4. The max keeps a 0 or a negative number from
    // giving a negative index; the reader has failed by then.
    return std::max(ReadNumber(in, 1, CountOf(table)), 1) - 1;
}

// Entries are numbered without gaps: after two of them, the next must say 3.
void ReadSerialNumber(LineReader& in, const auto& earlier) {
    in.Require(ParseInt(in.Line()) == CountOf(earlier) + 1);
}

void SkipLines(LineReader& in, int count) {
    for (int line = 0; line < count; ++line)
        in.Line();
}

Vec3 ReadTriple(LineReader& in) {
    // The braces make the three reads run from left to right, which function arguments would not
    // ensure.
    return {ParseFloat(in.Line()), ParseFloat(in.Line()), ParseFloat(in.Line())};
}

std::vector<Vec3> ReadPoints(LineReader& in) {
    std::vector<Vec3> points;
    while (in.Ok() && !in.Accept("LINE0")) {
        ReadSerialNumber(in, points);
        SkipLines(in, 4);
        const Vec3 point = ReadTriple(in);
        // Negating y alone mirrors the model and so reverses the winding of its faces, which are
        // drawn double-sided.
        points.push_back({point.x, -point.y, point.z});
    }
    return points;
}

std::vector<Edge> ReadEdges(LineReader& in, const std::vector<Vec3>& points) {
    std::vector<Edge> edges;
    while (in.Ok() && !in.Accept("FACE0")) {
        edges.push_back({ReadIndexInto(in, points), ReadIndexInto(in, points)});
        SkipLines(in, 2);
    }
    return edges;
}

std::vector<RokFace> ReadFaces(LineReader& in, const std::vector<Edge>& edges) {
    std::vector<RokFace> faces;
    while (in.Ok() && !in.Accept("END00")) {
        RokFace face{.cornerCount = ReadNumber(in, 3, kMaxCorners),
                     .paletteNumber = ReadNumber(in, 0, kPaletteEntries)};
        ReadSerialNumber(in, faces);
        // A corner count that was refused may be larger than the array, so Ok() has to be tested
        // before each store.
        for (int corner = 0; in.Ok() && corner < face.cornerCount; ++corner)
            face.edges[corner] = ReadIndexInto(in, edges);
        faces.push_back(face);
    }
    in.Require(!faces.empty());
    return faces;
}

Palette ReadPalette(LineReader& in) {
    in.SkipPast("PALC0");
    in.Require(ParseInt(in.Line()) == kPaletteEntries);
    SkipLines(in, 1);

    // Sets entry 0 alone; the loop below fills the other 13.
    Palette palette{kUnpaintedColor};
    const auto mean = [](float a, float b) { return std::clamp((a + b) * 0.5f, 0.0f, 255.0f); };
    for (int entry = 1; entry <= kPaletteEntries; ++entry) {
        const Vec3 first = ReadTriple(in);
        const Vec3 second = ReadTriple(in);
        palette[entry] = {mean(first.x, second.x), mean(first.y, second.y), mean(first.z, second.z)};
        SkipLines(in, 1);
    }
    in.Require(in.Line() == "ENDP0");
    return palette;
}

// The edges of a face follow each other round it, but each may point either way.
std::array<int, kMaxCorners> WalkEdges(const RokFace& face, const std::vector<Edge>& edges) {
    const Edge first = edges[face.edges[0]];
    const Edge second = edges[face.edges[1]];
    std::array<int, kMaxCorners> points{first.from, first.to};
    // The ring must start at the end that the second edge does not share. Edges 1-2 and 3-2
    // already give 1, 2; edges 2-1 and 3-2 need the swap to give the same.
    if (first.from == second.from || first.from == second.to)
        std::swap(points[0], points[1]);
    for (int corner = 2; corner < face.cornerCount; ++corner) {
        // Edge 1 leads from point 1 to point 2, and so on. The last edge only closes the ring and
        // is not looked at.
        const Edge edge = edges[face.edges[corner - 1]];
        points[corner] = edge.from == points[corner - 1] ? edge.to : edge.from;
    }
    return points;
}

}  // namespace

Result<ImportedModel> ImportRok(ByteSpan file) {
    LineReader in(file);
    in.SkipPast("POINT");
    if (!in.Ok())
        return FileError{FileFault::WRONG_FORMAT};
    const std::vector<Vec3> points = ReadPoints(in);
    const std::vector<Edge> edges = ReadEdges(in, points);
    const std::vector<RokFace> faces = ReadFaces(in, edges);
    const Palette palette = ReadPalette(in);
    if (!in.Ok())
        return FileError{FileFault::DAMAGED};

    ImportedModel imported;
    PolyModel& model = imported.model;
    for (const RokFace& source : faces) {
        const std::array<int, kMaxCorners> ring = WalkEdges(source, edges);
        std::array<Vec3, kMaxCorners> positions;
        for (int corner = 0; corner < source.cornerCount; ++corner)
            positions[corner] = points[ring[corner]] * kImportScale;
        PolyFace* face = AddSeparateFace(imported, positions, source.cornerCount);
        if (!face)
            break;
        // Only the vertices that the new face added get its colour; earlier ones keep theirs.
        // Colours and positions thus share their indices.
        model.colors.resize(model.positions.size(), palette[source.paletteNumber]);
        for (PolyFaceCorner& corner : face->Corners())
            corner.color = corner.vertex;
    }
    model.groups[0].doubleSided = true;
    model.groups[0].shading = Shading::FLAT;
    model.draw.vertexColors = true;
    return FinishModel(std::move(imported));
}

}  // namespace qz
