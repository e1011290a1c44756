/*
 * Turns a model into an LWOB file held in memory. WriteObject first collects the polygons and
 * gives each different packed colour a surface number, then writes the name list, points, polygons
 * and surface chunks from those results. A surface's number ties these together: it makes its
 * name, its place in the list and, plus one, the number its polygons carry.
 */
#include "base/big_endian.h"
#include "base/format.h"
#include "foreign/lwo.h"
#include "foreign/packed_color.h"
#include "model/unique_table.h"

namespace qz {
namespace {

constexpr float kExportScale = 0.1f;
constexpr uint16_t kSmoothingFlag = 4;
constexpr float kSmoothingRadians = 0.7766715f;  // 44.5 degrees.
constexpr uint16_t kFullIntensity = 256;

// A chunk's length stands in front of its content. Every content written here has an even length.
void WriteChunk(ByteWriter& out, std::string_view id, const auto& writeContent) {
    // The content goes to its own writer first, because its length is known only once it is
    // complete.
    ByteWriter content;
    writeContent(content);
    out.Raw(AsBytes(id));
    WriteBigEndian(out, static_cast<uint32_t>(content.Written()));
    out.Raw(*content.Finish());
}

template <typename T>
void WriteAttribute(ByteWriter& out, std::string_view id, T value) {
    out.Raw(AsBytes(id));
    WriteBigEndian<uint16_t>(out, sizeof value);
    WriteBigEndian(out, value);
}

void WriteSurfaceName(ByteWriter& out, int surface) {
    const std::string name = Format("QZ%d", surface);
    out.Raw(AsBytes(name));
    // One zero ends the name and a second evens it out where needed: QZ5 gets one and takes 4
    // bytes, QZ12 gets two and takes 6.
    out.Zeros(2 - name.size() % 2);
}

void WriteSurface(ByteWriter& out, int surface, Color color) {
    WriteSurfaceName(out, surface);
    WriteAttribute(out, "COLR", PackRgb(color) << 8);
    WriteAttribute(out, "FLAG", kSmoothingFlag);
    WriteAttribute(out, "SMAN", kSmoothingRadians);
    WriteAttribute(out, "DIFF", kFullIntensity);
    // The length comes from the value's type, so the type is given here: a plain 0 is an int and
    // would take four bytes instead of two.
    for (const std::string_view id : {"TRAN", "SPEC", "GLOS"})
        WriteAttribute<uint16_t>(out, id, 0);
}

struct Polygon {
    // Points into the model, so the faces are walked by reference and must stay in place until the
    // polygons are written.
    std::span<const PolyFaceCorner> corners;
    int surface = 0;
};

void WritePolygon(ByteWriter& out, const Polygon& polygon) {
    WriteBigEndian(out, static_cast<uint16_t>(polygon.corners.size()));
    for (const PolyFaceCorner& corner : polygon.corners)
        WriteBigEndian(out, corner.vertex);
    WriteBigEndian(out, static_cast<int16_t>(polygon.surface + 1));
}

void WriteObject(ByteWriter& form, const PolyModel& model) {
    UniqueTable<Color> surfaceColors(model.faces.size());
    std::vector<Polygon> polygons;
    for (const PolyFace& face : model.faces) {
        if (!face.live || face.cornerCount == 0)
            continue;
        const Color color = EntryOrDefault(model.colors, face.corners[0].color);
        // Packing and unpacking drops what the file can't hold, so colours that would be written
        // alike share a surface.
        polygons.push_back({face.Corners(), surfaceColors.Add(UnpackRgb(PackRgb(color)))});
    }
    const std::vector<Color>& colors = surfaceColors.Values();

    form.Raw(AsBytes("LWOB"));
    WriteChunk(form, "SRFS", [&](ByteWriter& out) {
        for (int surface = 0; surface < CountOf(colors); ++surface)
            WriteSurfaceName(out, surface);
    });
    WriteChunk(form, "PNTS", [&](ByteWriter& out) {
        for (const Vec3 position : model.positions) {
            for (const float coordinate : {position.x, position.y, position.z})
                WriteBigEndian(out, coordinate * kExportScale);
        }
    });
    WriteChunk(form, "POLS", [&](ByteWriter& out) {
        for (const Polygon& polygon : polygons)
            WritePolygon(out, polygon);
    });
    for (int surface = 0; surface < CountOf(colors); ++surface)
        WriteChunk(form, "SURF", [&](ByteWriter& out) { WriteSurface(out, surface, colors[surface]); });
}

}  // namespace

Result<Bytes> ExportLwo(const PolyModel& model) {
    ByteWriter file;
    WriteChunk(file, "FORM", [&](ByteWriter& form) { WriteObject(form, model); });
    return file.Finish();
}

}  // namespace qz
