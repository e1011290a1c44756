/*
 * Builds model files of foreign formats as strings, either one fixed square or the quads of a
 * given model. The binary formats are put together by builders that fill in sizes and padding. Mqo
 * and Rok texts are first composed with a one-character separator, then wrapped, which adds head
 * and tail and turns each separator into a CR LF pair. No function keeps state between calls.
 */
#include "support/foreign_samples.h"

#include <algorithm>
#include <bit>

#include "base/byte_writer.h"
#include "base/format.h"

namespace qz {
namespace {

using namespace std::string_literals;

// The shift falls from the highest byte kept down to 0, and anything above is dropped: 4 in two
// bytes gives 00 04.
std::string BigEndian(uint32_t value, int bytes) {
    std::string text;
    while (bytes-- > 0)
        text += static_cast<char>(value >> 8 * bytes);
    return text;
}

// Every lineEnd becomes a line break, so that character can't be used inside a value.
std::string WithCrLf(const std::string& text, char lineEnd) {
    std::string converted;
    for (const char c : text)
        converted += c == lineEnd ? "\r\n" : std::string(1, c);
    return converted;
}

std::string XVectors(const std::vector<Vec3>& vectors) {
    std::string text = Format("%d;\n", CountOf(vectors));
    // The last vector is told by its address, so the loop must go by reference; a copy would never
    // match and the list would lack its closing semicolon.
    for (const Vec3& v : vectors)
        text += Format("%f;%f;%f;%s\n", v.x, v.y, v.z, &v == &vectors.back() ? ";" : ",");
    return text;
}

// The member pointer picks which index of a corner is written, so that one loop serves both the
// mesh's faces and those of its normals.
std::string XQuads(const PolyModel& model, uint16_t PolyFaceCorner::*index) {
    std::string text = Format("%d;\n", CountOf(model.faces));
    for (const PolyFace& face : model.faces) {
        const auto at = [&](int corner) { return int{face.corners[corner].*index}; };
        text += Format("4;%d,%d,%d,%d;%s\n", at(0), at(1), at(2), at(3),
                       &face == &model.faces.back() ? ";" : ",");
    }
    return text;
}

}  // namespace

std::string SampleX() {
    return "xof 0302txt 0032\n"
           "Mesh { 4; -0.4;0;0;, -0.4;0.8;0;, 0.4;0.8;0;, 0.4;0;0;; 1; 4;0,1,2,3;; }\n";
}

// Without a texture the face carries -1, but the table still gets one name record, all zeros.
std::string SampleMx(const std::string& texture) {
    return MxFile({{.texture = static_cast<int16_t>(texture.empty() ? -1 : 0)}}, {texture});
}

// The s suffix keeps the zeros inside the literals. The POLS words are 4 corners, points 0 to 3,
// and surface 1, which counts from 1.
std::string SampleLwo() {
    return LwoChunk("FORM", "LWOB" + LwoSquarePoints() + LwoChunk("SRFS", "Skin\0\0"s) +
                                LwoChunk("POLS", LwoWords({4, 0, 1, 2, 3, 1})) +
                                LwoSurface("Skin\0\0"s, {255, 128, 0}));
}

std::string SampleMqo() {
    return MqoFile(R"(Material 1 {
	"mat1" col(1.000 0.000 0.000 1.000)
}
Object "square" {
	vertex 4 {
		-20 0 0
		-20 40 0
		20 40 0
		20 0 0
	}
	face 1 {
		4 V(0 1 2 3) M(0) UV(0 1 0 0 1 0 1 1)
	}
}
)");
}

std::string SampleRok() {
    return RokFile("1 0 0 0 0 -0.2 0 0 2 0 0 0 0 -0.2 -0.4 0 3 0 0 0 0 0.2 -0.4 0 4 0 0 0 0 0.2 0 0",
                   "1 2 0 0 2 3 0 0 3 4 0 0 4 1 0 0", "4 1 1 1 2 3 4");
}

std::string SampleDxf() {
    return WithCrLf(
        "0|SECTION|2|ENTITIES|0|3DFACE|8|0|10|2|20|4|30|0|11|-2|21|4|31|0|"
        "12|-2|22|0|32|0|13|2|23|0|33|0|0|ENDSEC|0|EOF|",
        '|');
}

std::string QuadsAsX(const PolyModel& model) {
    std::string text = "xof 0302txt 0032\nMesh {\n" + XVectors(model.positions) +
                       XQuads(model, &PolyFaceCorner::vertex) + "MeshNormals {\n" + XVectors(model.normals) +
                       XQuads(model, &PolyFaceCorner::normal) +
                       Format("}\nMeshTextureCoords {\n%d;\n", CountOf(model.uvs));
    for (const Vec2& uv : model.uvs)
        text += Format("%f;%f;%s\n", uv.x, uv.y, &uv == &model.uvs.back() ? ";" : ",");
    return text + "}\n}\n";
}

// Positions and UVs are taken in order, not through the faces' indices, so quad n must own
// vertices 4n to 4n + 3.
std::string QuadsAsMqo(const PolyModel& model) {
    constexpr int kQuadsPerObject = 1000;
    std::string body;
    for (int first = 0; first < CountOf(model.faces); first += kQuadsPerObject) {
        const int quads = std::min(kQuadsPerObject, CountOf(model.faces) - first);
        body += Format("Object \"part\" {\n\tvertex %d {\n", 4 * quads);
        for (const Vec3 p : std::span(model.positions).subspan(4 * first, 4 * quads))
            body += Format("\t\t%.4f %.4f %.4f\n", p.x, p.y, p.z);
        body += Format("\t}\n\tface %d {\n", quads);
        // Vertex numbers start again at 0 in each object, while `first` moves the reading place:
        // of 2500 quads the third object holds 500, and its vertex 0 is the model's 8000.
        for (int v = 0; v < 4 * quads; v += 4) {
            body += Format("\t\t4 V(%d %d %d %d) M(0) UV(", v, v + 1, v + 2, v + 3);
            for (const Vec2 uv : std::span(model.uvs).subspan(4 * first + v, 4))
                body += Format("%.5f %.5f ", uv.x, uv.y);
            body.back() = ')';
            body += '\n';
        }
        body += "\t}\n}\n";
    }
    return MqoFile(body);
}

std::string QuadsAsRok(const PolyModel& model) {
    std::string points;
    std::string edges;
    std::string faces;
    for (int n = 1; n <= CountOf(model.positions); ++n) {
        const Vec3 p = model.positions[n - 1];
        points += Format(" %d 0 0 0 0 %f %f %f", n, p.x, p.y, p.z);
        // Numbers count from 1, and every fourth point closes its quad: 8 goes back to 5, and face
        // 2 gets points 5 to 8.
        edges += Format(" %d %d 0 0", n, n % 4 == 0 ? n - 3 : n + 1);
        if (n % 4 == 0)
            faces += Format(" 4 1 %d %d %d %d %d", n / 4, n - 3, n - 2, n - 1, n);
    }
    // The leading blank would become an empty line. substr(1) throws on an empty string, so the
    // model needs at least one quad.
    return RokFile(points.substr(1), edges.substr(1), faces.substr(1));
}

std::string QuadsAsDxf(const PolyModel& model) {
    std::string text = "  0\nSECTION\n  2\nENTITIES\n";
    for (const PolyFace& face : model.faces) {
        text += "  0\n3DFACE\n  8\n0\n";
        for (int n = 0; n < kMaxCorners; ++n) {
            const Vec3 p = model.positions[face.corners[n].vertex];
            text += Format(" 1%d\n%f\n 2%d\n%f\n 3%d\n%f\n", n, p.x, n, p.y, n, p.z);
        }
    }
    return text + "  0\nENDSEC\n  0\nEOF\n";
}

std::string MxFile(const std::vector<MxFace>& faces, const std::vector<std::string>& names, int objects) {
    ByteWriter out;
    out.Raw(AsBytes("MXF\0"s));
    // These sizes must agree with what is written below. A face takes 64 + 64 + 32 + 4 + 4 = 168
    // bytes.
    out.Number(std::array{256, 60 * objects, 0, 168 * CountOf(faces), 0, 16 * CountOf(names), 0});
    out.Zeros(60 * objects);
    for (const MxFace& face : faces) {
        out.Number(std::array<float, 16>{2, 0, 0, 1, 2, -4, 0, 1, -2, -4, 0, 1, -2, 0, 0, 1});
        out.Number(std::array<float, 16>{0, 0, 1, 0, 0, 0, 1, 0, 0, 0, 1, 0, 0, 0.6f, 0.8f, 0});
        out.Number(std::array<float, 8>{0, 32, 0, 0, 64, 0, 64, 32});
        out.U32(0xFF8000);
        out.Number(face);
    }
    for (const std::string& name : names) {
        out.Raw(AsBytes(name));
        // A name may have at most 16 bytes; a longer one would make this unsigned difference wrap.
        out.Zeros(16 - name.size());
    }
    return std::string(AsText(*out.Finish()));
}

std::string LwoWords(const std::vector<int>& words) {
    std::string bytes;
    for (const int word : words)
        bytes += BigEndian(word, 2);
    return bytes;
}

std::string LwoChunk(const std::string& id, const std::string& content) {
    // The length leaves out the padding byte: 5 bytes of content are announced as 5 and take up 6.
    return id + BigEndian(CountOf(content), 4) + content + std::string(content.size() % 2, '\0');
}

std::string LwoSquarePoints() {
    std::string points;
    for (const float value : {-0.2f, 0.0f, 0.0f, -0.2f, 0.4f, 0.0f, 0.2f, 0.4f, 0.0f, 0.2f, 0.0f, 0.0f})
        points += BigEndian(std::bit_cast<uint32_t>(value), 4);
    return LwoChunk("PNTS", points);
}

std::string LwoSurface(const std::string& name, Rgba color) {
    const std::string colorBytes = BigEndian(color.r << 16 | color.g << 8 | color.b, 3) + '\0';
    // Unlike chunks, the parts of a surface have lengths of two bytes. TIMG announces 3, and its
    // fourth byte is padding.
    return LwoChunk("SURF", name + "TIMG" + LwoWords({3}) + "ab\0\0"s + "COLR" + LwoWords({4}) + colorBytes);
}

std::string MqoFile(const std::string& body) {
    return WithCrLf("Metasequoia Document\nFormat Text Ver 1.0\n\n" + body + "Eof\n", '\n');
}

std::string RokFile(const std::string& points, const std::string& edges, const std::string& faces,
                    int paletteEntries) {
    std::string text = Format("ROKU4 POINT %s LINE0 %s FACE0 %s END00 VIEW0 PALC0 13 0 255 0 0 255 255 0 1 ",
                              points, edges, faces);
    // Starts at 1 because the text above already holds the first entry. The 13 there stays the
    // same whatever paletteEntries is.
    for (int entry = 1; entry < paletteEntries; ++entry)
        text += "0 0 0 9 9 9 1 ";
    return WithCrLf(text + "ENDP0 ", ' ');
}

}  // namespace qz
