/*
 * Unpacks the body of a compressed X file, which is a chain of small deflate blocks. All blocks
 * are read and their sizes added up first, so a body that claims too much is refused before any
 * output is allocated. They are then inflated in file order into one buffer, which also supplies
 * the history that later blocks refer to.
 */
#include "foreign/x/compression.h"

#include <memory>

#define ZLIB_CONST
#include <zlib.h>

#include "base/byte_reader.h"
#include "foreign/x/format.h"

namespace qz {
namespace {

constexpr std::string_view kBlockSignature = "CK";
constexpr size_t kWindowBytes = size_t{1} << MAX_WBITS;

struct Block {
    size_t inflatedBytes = 0;
    ByteSpan deflated;
};

Block ReadBlock(ByteReader& in) {
    const size_t inflatedBytes = in.U16();
    // The second size includes the signature: 100 means 2 bytes of signature and 98 of deflated
    // data.
    ByteReader content(in.Take(in.U16()));
    in.Require(inflatedBytes > 0 && AsText(content.Take(kBlockSignature.size())) == kBlockSignature);
    return {inflatedBytes, content.Take(content.Remaining())};
}

// Each block is a stream of its own, which may refer back into what the blocks before it gave.
bool AppendInflated(z_stream& stream, const Block& block, Bytes& inflated) {
    const size_t start = inflated.size();
    const size_t history = std::min(start, kWindowBytes);
    inflated.resize(start + block.inflatedBytes);
    // The reset also forgets the window, so up to 32768 bytes of earlier output are handed back as
    // a dictionary.
    inflateReset(&stream);
    if (history > 0)
        inflateSetDictionary(&stream, &inflated[start - history], static_cast<uInt>(history));
    stream.next_in = block.deflated.data();
    stream.avail_in = static_cast<uInt>(block.deflated.size());
    stream.next_out = &inflated[start];
    stream.avail_out = static_cast<uInt>(block.inflatedBytes);
    // Some writers only flush a block and never mark its end.
    const int status = inflate(&stream, Z_SYNC_FLUSH);
    // The output must be filled exactly. Without an end mark, the input must be used up as well.
    return (status == Z_STREAM_END || (status == Z_OK && stream.avail_in == 0)) && stream.avail_out == 0;
}

}  // namespace

std::optional<Bytes> InflateXBody(ByteSpan body) {
    ByteReader in(body);
    const size_t claimedFileBytes = in.U32();
    std::vector<Block> blocks;
    size_t total = 0;
    while (in.Remaining() > 0) {
        total += blocks.emplace_back(ReadBlock(in)).inflatedBytes;
        in.Require(total <= kMaxInflatedXBytes);
    }
    // The claimed size includes the 16 bytes of the header: 1016 calls for at least 1000 inflated
    // bytes.
    in.Require(kXHeaderBytes + total >= claimedFileBytes);

    z_stream stream{};
    // Negative window bits select raw deflate data, without a zlib header.
    if (!in.Ok() || inflateInit2(&stream, -MAX_WBITS) != Z_OK)
        return std::nullopt;
    const std::unique_ptr<z_stream, decltype(&inflateEnd)> closer(&stream, inflateEnd);
    Bytes inflated;
    inflated.reserve(total);
    for (const Block& block : blocks) {
        if (!AppendInflated(stream, block, inflated))
            return std::nullopt;
    }
    return inflated;
}

}  // namespace qz
