/*
 * Reads a text model line by line. ImportMqo finds the material and object blocks and hands them
 * on; ReadBlock feeds their lines to a reader for materials, vertices or faces, and what they
 * learn gathers in one MqoReading. The texture list filled by materials is consulted by faces, so
 * materials have to stand ahead of the objects that use them, as vertices must ahead of their
 * faces. Damage is recorded in the shared LineReader, which then ends the loops.
 */
#include "foreign/mqo.h"

#include <algorithm>

#include "base/text.h"
#include "foreign/line_reader.h"
#include "foreign/model_building.h"

namespace qz {
namespace {

// Compared with its CR LF ends, although later lines may end otherwise.
constexpr std::string_view kHeader = "Metasequoia Document\r\nFormat Text Ver 1.0\r\n";
constexpr float kImportScale = 0.1f;
constexpr int kMaxObjectVertices = 4096;

struct MqoReading {
    LineReader in;
    ImportedModel imported;
    std::vector<int> materialTextures;  // The texture entry of each material, 0 for none.
};

struct MqoObject {
    int number = 0;
    int firstVertex = 0;
    int vertexCount = 0;
};

// Takes a token off the line; empty at its end. Quotes and parentheses hold blanks, so V(1 2 3) is one token.
std::string_view NextMqoToken(std::string_view& line) {
    const auto isBlank = [&](size_t at) { return line[at] == ' ' || line[at] == '\t'; };
    while (!line.empty() && isBlank(0))
        line.remove_prefix(1);
    size_t end = 0;
    for (bool quoted = false, enclosed = false; end < line.size(); ++end) {
        // Quotes win over parentheses: in tex("a (1).bmp") the inner ones change nothing, and the
        // token runs to the end.
        if (line[end] == '"')
            quoted = !quoted;
        else if (!quoted && (line[end] == '(' || line[end] == ')'))
            enclosed = line[end] == '(';
        else if (!quoted && !enclosed && isBlank(end))
            break;
    }
    const std::string_view token = line.substr(0, end);
    line.remove_prefix(end);
    return token;
}

// What follows the opening parenthesis of a token such as V(1 2 3), when it has this name.
std::optional<std::string_view> ArgumentsOf(std::string_view token, std::string_view name) {
    if (!token.starts_with(name) || !token.substr(name.size()).starts_with('('))
        return std::nullopt;
    return token.substr(name.size() + 1);
}

std::string Unquote(std::string_view token) {
    // For "ab" the closing quote is at 3, which gives 2 characters. Without one, npos - 1 is still
    // past the end, and substr takes the rest.
    if (token.starts_with('"'))
        token = token.substr(1, token.find('"', 1) - 1);
    return DecodeCp932(token);
}

float NextFloat(std::string_view& line) {
    return ParseFloat(NextMqoToken(line));
}

// Hands over the lines of a block: as many as were announced, or fewer when it closes early.
void ReadBlock(LineReader& in, int count, const auto& readLine) {
    for (int index = 0; in.Ok(); ++index) {
        const std::string_view line = in.Line();
        // The brace is looked for in a copy, since readLine needs the whole line. With two lines
        // announced and three present, the third is read and dropped, so that the closing brace is
        // used up here.
        if (std::string_view rest = line; !in.Ok() || NextMqoToken(rest) == "}")
            return;
        if (index < count)
            readLine(line);
    }
}

// Nothing for a number beyond the last group that a model can have.
PolyGroup* GroupNumbered(PolyModel& model, int number) {
    EnsureGroups(model, number + 1);
    return IsIndexOf(number, model.groups) ? &model.groups[number] : nullptr;
}

void ReadMaterial(MqoReading& reading, std::string_view line) {
    PolyModel& model = reading.imported.model;
    if (PolyGroup* group = GroupNumbered(model, CountOf(reading.materialTextures)))
        group->color = {};
    int texture = 0;
    while (!line.empty()) {
        const std::string name = Unquote(ArgumentsOf(NextMqoToken(line), "tex").value_or(""));
        if (!name.empty())
            texture = UseTexture(model, AddTextureName(reading.imported, name));
    }
    // Added for a material without a texture too, because a material's number is its position in
    // this list.
    reading.materialTextures.push_back(texture);
}

void ReadVertex(MqoReading& reading, MqoObject& object, std::string_view line) {
    // Braces keep the reads in order. A line of 10 20 30 becomes (1, 2, -3) after scaling.
    const Vec3 position{NextFloat(line), NextFloat(line), -NextFloat(line)};
    AddVertex(reading.imported, position * kImportScale);
    // Counts also a vertex that had no room, since faces are checked against what the file holds;
    // AddFaceOnVertices then leaves out those that need it.
    ++object.vertexCount;
}

struct FaceLine {
    int cornerCount = 0;
    std::string_view vertices;
    int material = 0;
    std::optional<std::string_view> uvs;
};

FaceLine SplitFaceLine(std::string_view line) {
    FaceLine parts{.cornerCount = ParseInt(NextMqoToken(line))};
    while (!line.empty()) {
        const std::string_view token = NextMqoToken(line);
        if (const auto vertices = ArgumentsOf(token, "V"))
            parts.vertices = *vertices;
        else if (const auto material = ArgumentsOf(token, "M"))
            parts.material = ParseInt(*material);
        else if (const auto uvs = ArgumentsOf(token, "UV"))
            parts.uvs = uvs;
    }
    return parts;
}

void ReadUvs(ImportedModel& imported, PolyFace& face, std::string_view numbers) {
    std::vector<Vec2>& uvs = imported.model.uvs;
    for (PolyFaceCorner& corner : face.Corners()) {
        if (CountOf(uvs) == kMaxVertices) {
            imported.incomplete = true;
            return;
        }
        corner.uv = static_cast<uint16_t>(uvs.size());
        uvs.push_back({NextFloat(numbers), NextFloat(numbers)});
    }
}

void ReadFace(MqoReading& reading, const MqoObject& object, FaceLine line, bool firstOfBlock) {
    std::array<int, kMaxCorners> vertices{};
    for (int corner = 0; corner < line.cornerCount; ++corner) {
        const std::string_view token = NextMqoToken(line.vertices);
        const int vertex = ParseInt(token);
        // Numbers count from the object's first vertex: with firstVertex 100, a 3 means vertex
        // 103. A missing or impossible number fails the whole file, not just this face.
        reading.in.Require(!token.empty() && vertex >= 0 && vertex < object.vertexCount);
        if (!reading.in.Ok())
            return;
        vertices[corner] = object.firstVertex + vertex;
    }
    PolyFace* face = AddFaceOnVertices(reading.imported, std::span(vertices).first(line.cornerCount));
    if (!face)
        return;

    PolyModel& model = reading.imported.model;
    // Object 2 with material 1 goes to group 3. The clamp keeps the sum small, and a material at
    // its upper end gives a number past the last group, which SetFaceGroup turns into 0.
    SetFaceGroup(model, *face, object.number + std::clamp(line.material, 0, kMaxGroups));
    if (!line.uvs)
        return;
    ReadUvs(reading.imported, *face, *line.uvs);
    if (PolyGroup* group = GroupNumbered(model, object.number); group && firstOfBlock)
        group->texture = EntryOrDefault(reading.materialTextures, line.material);
}

void ReadFaces(MqoReading& reading, const MqoObject& object, int count) {
    bool first = true;
    ReadBlock(reading.in, count, [&](std::string_view text) {
        const FaceLine line = SplitFaceLine(text);
        // Lines with another corner count are passed over without using up the first turn.
        // ReadFace relies on this test, as its array has room for kMaxCorners.
        if (line.cornerCount == 3 || line.cornerCount == kMaxCorners)
            ReadFace(reading, object, line, std::exchange(first, false));
    });
}

void ReadObject(MqoReading& reading, int number, const std::string& name) {
    PolyModel& model = reading.imported.model;
    MqoObject object{.number = number, .firstVertex = CountOf(model.positions)};
    if (PolyGroup* group = GroupNumbered(model, number))
        group->name = CutToField(name.substr(0, name.find('\0')), kLongField);

    // Starts inside the object's own brace. ReadBlock takes the closing braces of vertex and face
    // blocks, so only other blocks, told by their " {", are counted here.
    for (int depth = 1; depth > 0 && reading.in.Ok();) {
        std::string_view line = reading.in.Line();
        const std::string_view keyword = NextMqoToken(line);
        const int count = ParseInt(line);
        // The rest of the object then runs through the loop in ImportMqo, which ignores lines with
        // keywords it doesn't know.
        if (keyword == "BVertex" || (keyword == "vertex" && count > kMaxObjectVertices)) {
            reading.imported.incomplete = true;
            return;
        }
        if (keyword == "vertex")
            ReadBlock(reading.in, count, [&](std::string_view text) { ReadVertex(reading, object, text); });
        else if (keyword == "face")
            ReadFaces(reading, object, count);
        else if (keyword == "mirror" && IsIndexOf(number, model.groups))
            model.groups[number].mirror = true;
        else if (keyword == "}")
            --depth;
        else if (line.ends_with(" {"))
            ++depth;
    }
}

// Materials and objects make groups that no face may turn out to use.
void KeepGroupsUpToLastUsed(PolyModel& model) {
    // Groups are only cut from the end, as faces refer to them by index; without faces one
    // remains.
    int last = 0;
    for (const PolyFace& face : model.faces)
        last = std::max(last, face.group);
    model.groups.resize(last + 1);
}

}  // namespace

Result<ImportedModel> ImportMqo(ByteSpan file) {
    if (!AsText(file).starts_with(kHeader))
        return FileError{FileFault::WRONG_FORMAT};
    MqoReading reading{LineReader(file.subspan(kHeader.size()))};
    PolyModel& model = reading.imported.model;
    model.uvs.emplace_back();  // For the corners that have none.

    for (int objects = 0; reading.in.Ok();) {
        std::string_view line = reading.in.Line();
        const std::string_view keyword = NextMqoToken(line);
        // Text that ends without this line fails in Line and counts as damaged.
        if (keyword.starts_with("Eof"))
            break;
        if (keyword == "Material")
            ReadBlock(reading.in, ParseInt(line),
                      [&](std::string_view text) { ReadMaterial(reading, text); });
        else if (keyword == "Object")
            ReadObject(reading, objects++, Unquote(NextMqoToken(line)));
    }
    if (!reading.in.Ok())
        return FileError{FileFault::DAMAGED};

    KeepGroupsUpToLastUsed(model);
    for (PolyGroup& group : model.groups)
        group.projection = UvProjection::HAND_EDITED;
    return FinishModel(std::move(reading.imported));
}

}  // namespace qz
