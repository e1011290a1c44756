/*
 * Builds one scene for the X importer as text, as binary tokens and in compressed blocks.
 * BinaryScene repeats kTextScene through BinaryX, with numbers as float or double, and CompressX
 * packs either form. One set of expectations is checked against every form, so a change to the
 * text scene needs the same change in the binary one.
 */
#include "foreign/sample_x_files.h"

#include <zlib.h>

#include "base/byte_writer.h"
#include "base/numbers.h"

namespace qz {
namespace {

// The length of a header such as xof 0303txt 0032. It stays outside the compressed blocks.
constexpr size_t kHeaderBytes = 16;

// The name of the inner frame is ボ, whose second byte is an opening brace.
const std::string kTextScene = R"(xof 0303txt 0032
template Extra { <3D82AB43-62DA-11cf-AB39-0020AF71E433> array FLOAT v[2]; [...] }
# a comment with a {
Material Red { 1;0;0;1;; 0; 0;0;0;; 0;0;0;; TextureFileName { "t\\a.bmp"; } }
Extra { 1.5; "}"; Mesh { 9; } }
Frame Outer {
 FrameTransformMatrix { 0,1,0,0, -1,0,0,0, 0,0,1,0, 0,0,1,1;; }
 Frame )"
                               "\x83\x7B"
                               R"( {
  FrameTransformMatrix { 2,0,0,0, 0,1,0,0, 0,0,1,0, 1,0,0,1;; }
  Mesh 1st {
   4; 0;0;0;, 0;1;0;, // another }
   1e0;+1;0;, 1;0;-1.#IND00;;
   1; 4;0,1,2,3;;
   MeshMaterialList { 1; 1; 0;; {Red} }
   MeshNormals { 1; 2;0;-1;; 1; 4;0,0,0,0;; }
   MeshTextureCoords { 4; 0;1;, 0;0;, 1;0;, 1;0.5;; }
}}}
)";

// Writes binary X tokens in file order. A token is a 16-bit code; names, strings and lists add a
// 32-bit count and their data. The calls return the object so that they can be chained, and the
// caller has to balance Open and Close.
class BinaryX {
public:
    explicit BinaryX(bool wide) : wide_(wide) {
        out_.Raw(AsBytes(wide ? "xof 0303bin 0064" : "xof 0303bin 0032"));
    }

    BinaryX& Codes(std::initializer_list<uint16_t> codes) {
        for (const uint16_t code : codes)
            out_.U16(code);
        return *this;
    }
    BinaryX& Name(std::string_view name) { return Counted(1, name); }
    // Unlike a name, a string is followed by the separator code 20.
    BinaryX& String(std::string_view text) { return Counted(2, text).Codes({20}); }
    BinaryX& Open() { return Codes({10}); }
    BinaryX& Open(std::string_view type) { return Name(type).Open(); }
    BinaryX& Close() { return Codes({11}); }
    // Its bytes look like closing braces.
    BinaryX& Guid() { return Codes({5, 11, 11, 11, 11, 11, 11, 11, 11}); }
    // Writes a 32-bit number as two halves, low half first. The high half is always 0, so values
    // end at 65535.
    BinaryX& Integer(uint16_t value) { return Codes({3, value, 0}); }

    BinaryX& Integers(std::initializer_list<int> values) {
        Codes({6}).out_.I32(CountOf(values));
        for (const int value : values)
            out_.I32(value);
        return *this;
    }

    // Apart from the header, this is the one place where the 64-bit form differs: it writes
    // doubles in place of floats.
    BinaryX& Reals(std::initializer_list<double> values) {
        Codes({7}).out_.I32(CountOf(values));
        for (const double value : values)
            wide_ ? out_.Number(value) : out_.F32(static_cast<float>(value));
        return *this;
    }

    std::string Finish() { return std::string(AsText(*out_.Finish())); }

private:
    BinaryX& Counted(uint16_t code, std::string_view text) {
        Codes({code}).out_.I32(CountOf(text));
        out_.Raw(AsBytes(text));
        return *this;
    }

    bool wide_;
    ByteWriter out_;
};

std::string BinaryScene(bool wide) {
    BinaryX x(wide);
    // Token for token the template of the text scene, without its [...] part.
    x.Codes({31})
        .Open("Extra")
        .Guid()
        .Codes({52, 42})
        .Name("v")
        .Codes({14})
        .Integer(2)
        .Codes({15, 20})
        .Close();
    x.Name("Material").Open("Red").Reals({1, 0, 0, 1, 0, 0, 0, 0, 0, 0, 0});
    x.Open("TextureFilename").String("t\\a.bmp").Close().Close();
    // 11 is also the code of a closing brace, so a reader that skips this unknown object has to
    // step over whole lists and not search for the code. The Mesh inside must not be loaded.
    x.Open("Extra").Integers({11, 11}).Open("Mesh").Integer(9).Close().Close();
    x.Open("Frame").Guid();
    x.Open("FrameTransformMatrix").Reals({0, 1, 0, 0, -1, 0, 0, 0, 0, 0, 1, 0, 0, 0, 1, 1}).Close();
    x.Open("Frame");
    x.Open("FrameTransformMatrix").Reals({2, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1, 0, 1, 0, 0, 1}).Close();
    // The lists are cut without regard to the data: 5 + 7 numbers make four vertices, with the
    // second one split. One integer list holds the face count, the corner count and the indices.
    // The last z is 0 where the text scene has -1.#IND00, so the importer has to read that as 0.
    x.Open("Mesh")
        .Integer(4)
        .Reals({0, 0, 0, 0, 1})
        .Reals({0, 1, 1, 0, 1, 0, 0})
        .Integers({1, 4, 0, 1, 2, 3});
    x.Open("MeshMaterialList").Integers({1, 1, 0}).Open().Name("Red").Close().Close();
    x.Open("MeshNormals").Integers({1}).Reals({2, 0, -1}).Integers({1, 4, 0, 0, 0, 0}).Close();
    x.Open("MeshTextureCoords").Integers({4}).Reals({0, 1, 0, 0, 1, 0, 1, 0.5}).Close();
    return x.Close().Close().Close().Finish();
}

// Packs a block as raw deflate data; the negative window bits leave out zlib's header and
// checksum. The history primes the window before packing, so a block can refer back to earlier
// ones, and unpacking it needs their output as dictionary.
Bytes Deflate(ByteSpan block, ByteSpan history) {
    z_stream stream{};
    deflateInit2(&stream, Z_BEST_SPEED, Z_DEFLATED, -MAX_WBITS, 8, Z_DEFAULT_STRATEGY);
    if (!history.empty())
        deflateSetDictionary(&stream, history.data(), CountOf(history));
    // deflateBound covers the worst case, so a single call with Z_FINISH can complete the stream.
    // total_out then gives the real size.
    Bytes packed(deflateBound(&stream, block.size()));
    stream.next_in = const_cast<uint8_t*>(block.data());
    stream.avail_in = CountOf(block);
    stream.next_out = packed.data();
    stream.avail_out = CountOf(packed);
    deflate(&stream, Z_FINISH);
    packed.resize(stream.total_out);
    deflateEnd(&stream);
    return packed;
}

}  // namespace

std::vector<std::string> SampleXScenes() {
    return {kTextScene, BinaryScene(false), BinaryScene(true), CompressX(kTextScene, 200),
            CompressX(BinaryScene(false), 200)};
}

// Changes the form in the header, so xof 0303txt 0032 becomes xof 0303tzip0032, and adds the size
// of the whole uncompressed file, header included. blockBytes must be above 0, or the loop would
// not advance, and a block's size must fit in 16 bits both before and after packing.
std::string CompressX(const std::string& file, size_t blockBytes) {
    ByteWriter out;
    out.Raw(AsBytes(file.substr(0, 9) + "zip" + file.substr(12, 4)));
    out.I32(CountOf(file));
    const ByteSpan body = AsBytes(file).subspan(kHeaderBytes);
    for (size_t start = 0; start < body.size(); start += blockBytes) {
        const ByteSpan block = body.subspan(start, std::min(blockBytes, body.size() - start));
        const Bytes packed = Deflate(block, body.first(start));
        out.U16(static_cast<uint16_t>(block.size()));
        // The stored size includes the two letters CK.
        out.U16(static_cast<uint16_t>(packed.size() + 2));
        out.Raw(AsBytes("CK"));
        out.Raw(packed);
    }
    return std::string(AsText(*out.Finish()));
}

}  // namespace qz
