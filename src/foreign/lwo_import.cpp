/*
 * Builds a model from an LWOB file in two passes. The first cuts the file into chunks, kept as
 * views of its bytes, so their order in the file doesn't matter. The second works out a colour for
 * each surface, sets up the groups with them, then adds points and finally polygons, which look up
 * both vertices and group colours. A failed read sticks in its ByteReader, so the loops simply run
 * out and the result is checked afterwards.
 */
#include <unordered_map>

#include "base/big_endian.h"
#include "foreign/lwo.h"
#include "foreign/model_building.h"

namespace qz {
namespace {

constexpr float kImportScale = 10.0f;
constexpr size_t kIdBytes = 4;
constexpr size_t kPointBytes = 3 * sizeof(float);
// A polygon's surface number reaches no further.
constexpr int kMaxSurfaces = std::numeric_limits<int16_t>::max();
constexpr Color kDefaultSurfaceColor{128.0f, 128.0f, 128.0f};

struct Chunk {
    std::string_view id;
    ByteSpan data;
};

struct LwoChunks {
    std::optional<ByteSpan> points;
    std::optional<ByteSpan> surfaceNames;
    std::optional<ByteSpan> polygons;
    std::vector<ByteSpan> surfaces;
};

// Everything starts at an even offset, though the last pad byte is often missing.
void SkipPad(ByteReader& in, size_t length) {
    in.Skip(std::min(length % 2, in.Remaining()));
}

template <typename Length>
Chunk ReadChunk(ByteReader& in) {
    const std::string_view id = AsText(in.Take(kIdBytes));
    const ByteSpan data = in.Take(ReadBigEndian<Length>(in));
    SkipPad(in, data.size());
    return {id, data};
}

std::string ReadName(ByteReader& in) {
    std::string name;
    while (const uint8_t byte = in.U8())
        name += static_cast<char>(byte);
    // The closing zero counts towards the length: Wood takes 4 + 1 bytes and one of padding, Stone
    // takes 5 + 1 and none.
    SkipPad(in, name.size() + 1);
    return name;
}

LwoChunks ReadChunks(ByteReader& in) {
    in.Skip(kIdBytes);
    const auto formBytes = ReadBigEndian<uint32_t>(in);
    in.Require(formBytes <= in.Remaining());
    // The length counts the type that follows, so this is worked out before the type is skipped.
    // With 100 bytes left and a length of 90, reading stops when 10 remain, and whatever follows
    // the FORM is left alone.
    const size_t bytesAfterForm = in.Ok() ? in.Remaining() - formBytes : 0;
    in.Skip(kIdBytes);

    LwoChunks chunks;
    while (in.Remaining() > bytesAfterForm) {
        const Chunk chunk = ReadChunk<uint32_t>(in);
        if (chunk.id == "PNTS")
            chunks.points = chunk.data;
        else if (chunk.id == "SRFS")
            chunks.surfaceNames = chunk.data;
        else if (chunk.id == "POLS")
            chunks.polygons = chunk.data;
        else if (chunk.id == "SURF")
            chunks.surfaces.push_back(chunk.data);
    }
    in.Require(chunks.points && chunks.surfaceNames && chunks.polygons);
    return chunks;
}

Color ReadSurfaceColor(ByteReader& in, Color color) {
    while (in.Remaining() > 0) {
        const Chunk chunk = ReadChunk<uint16_t>(in);
        const auto channel = [&](int index) { return static_cast<float>(chunk.data[index]); };
        if (chunk.id == "COLR" && chunk.data.size() >= 3)
            color = {channel(0), channel(1), channel(2)};
    }
    return color;
}

std::optional<std::vector<Color>> ReadSurfaceColors(const LwoChunks& chunks) {
    std::vector<Color> colors;
    std::unordered_map<std::string, int> surfaceNamed;
    ByteReader names(*chunks.surfaceNames);
    while (names.Remaining() > 0 && CountOf(colors) < kMaxSurfaces) {
        // A repeated name keeps its first number, yet still takes up an entry, because polygons
        // count the names by position.
        surfaceNamed.emplace(ReadName(names), CountOf(colors));
        colors.push_back(kDefaultSurfaceColor);
    }
    if (!names.Ok())
        return std::nullopt;

    int surface = -1;
    for (const ByteSpan data : chunks.surfaces) {
        ByteReader in(data);
        const auto named = surfaceNamed.find(ReadName(in));
        // A surface whose name is not listed is taken for the one after the last: if the previous
        // chunk was for entry 1, this one colours entry 2. Past the end of the list it is ignored.
        surface = named != surfaceNamed.end() ? named->second : surface + 1;
        if (IsIndexOf(surface, colors))
            colors[surface] = ReadSurfaceColor(in, colors[surface]);
        if (!in.Ok())
            return std::nullopt;
    }
    return colors;
}

void ReadPoints(ByteReader in, ImportedModel& imported) {
    imported.model.positions.reserve(std::min<size_t>(in.Remaining() / kPointBytes, kMaxVertices));
    while (in.Remaining() >= kPointBytes) {
        const Vec3 point{ReadBigEndian<float>(in), ReadBigEndian<float>(in), ReadBigEndian<float>(in)};
        AddVertex(imported, point * kImportScale);
    }
}

void PaintFace(PolyModel& model, PolyFace& face, Color color) {
    for (PolyFaceCorner& corner : face.Corners())
        corner.color = static_cast<uint16_t>(model.colors.size());
    model.colors.push_back(color);
    // The group is found by colour, not by surface number. There is no break, so if groups 1 and 4
    // have the same colour, the faces of both go to group 4.
    for (int group = 0; group < CountOf(model.groups); ++group) {
        if (model.groups[group].color == color)
            face.group = group;
    }
}

void ReadPolygon(ByteReader& in, size_t pointCount, const std::vector<Color>& surfaceColors,
                 ImportedModel& imported) {
    const int cornersInFile = ReadBigEndian<uint16_t>(in);
    std::array<int, kMaxCorners> room{};
    const std::span<int> vertices = std::span(room).first(std::min(cornersInFile, kMaxCorners));
    for (int& vertex : vertices) {
        vertex = ReadBigEndian<uint16_t>(in);
        // Measured against the points in the file, not those in the model: a number past the
        // former means damage, while one whose point had no room is left to AddFaceOnVertices,
        // which only marks the model incomplete.
        in.Require(std::cmp_less(vertex, pointCount));
    }
    // Corners beyond the fourth are stepped over to reach the surface number: of six, four are
    // read and 4 bytes skipped.
    in.Skip((cornersInFile - vertices.size()) * sizeof(uint16_t));

    const int number = ReadBigEndian<int16_t>(in);
    // A count of detail polygons follows, and then they do, laid out like any other.
    if (number < 0)
        in.Skip(sizeof(uint16_t));
    const Color color =
        IsIndexOf(number - 1, surfaceColors) ? surfaceColors[number - 1] : kDefaultSurfaceColor;
    if (PolyFace* face = AddFaceOnVertices(imported, vertices))
        PaintFace(imported.model, *face, color);
}

std::optional<ImportedModel> ReadModel(ByteSpan file) {
    ByteReader in(file);
    const LwoChunks chunks = ReadChunks(in);
    // A missing chunk has failed the reader, so past this test the three required ones can be
    // dereferenced.
    const auto surfaceColors = in.Ok() ? ReadSurfaceColors(chunks) : std::nullopt;
    if (!surfaceColors)
        return std::nullopt;

    ImportedModel imported;
    EnsureGroups(imported.model, CountOf(*surfaceColors));
    for (int group = 0; group < std::min(CountOf(*surfaceColors), kMaxGroups); ++group)
        imported.model.groups[group].color = (*surfaceColors)[group];
    ReadPoints(ByteReader(*chunks.points), imported);
    ByteReader polygons(*chunks.polygons);
    while (polygons.Remaining() >= sizeof(uint16_t))
        ReadPolygon(polygons, chunks.points->size() / kPointBytes, *surfaceColors, imported);
    if (!polygons.Ok())
        return std::nullopt;
    return FinishModel(std::move(imported));
}

// The type is not required; it only tells a broken file from one of another kind, such as the later LWO2.
bool IsOfTypeLwob(ByteSpan file) {
    ByteReader in(file);
    in.Skip(kIdBytes + sizeof(uint32_t));
    return AsText(in.Take(kIdBytes)) == "LWOB";
}

}  // namespace

Result<ImportedModel> ImportLwo(ByteSpan file) {
    if (!AsText(file).starts_with('F'))
        return FileError{FileFault::WRONG_FORMAT};
    if (auto imported = ReadModel(file))
        return *std::move(imported);
    return FileError{IsOfTypeLwob(file) ? FileFault::DAMAGED : FileFault::WRONG_FORMAT};
}

}  // namespace qz
