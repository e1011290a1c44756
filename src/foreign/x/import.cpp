/*
 * Reads an X file by its header: the form field decides whether the body is inflated first and
 * whether text or binary tokens feed ReadXDocument. The document is then merged into one model. A
 * missing magic means another format, while any later failure counts as damage.
 */
#include "base/byte_reader.h"
#include "foreign/x.h"
#include "foreign/x/compression.h"
#include "foreign/x/format.h"
#include "foreign/x/merging.h"

namespace qz {
namespace {

std::optional<XDocument> ReadContainer(ByteSpan file) {
    ByteReader in(file);
    in.Skip(2 * kXHeaderFieldBytes);  // The versions differ in nothing that is read here.
    const std::string_view form = AsText(in.Take(kXHeaderFieldBytes));
    const std::string_view realBits = AsText(in.Take(kXHeaderFieldBytes));
    ByteSpan body = in.Take(in.Remaining());

    // Declared out here because body may point into it until the document has been read.
    std::optional<Bytes> inflated;
    if (form == "tzip" || form == "bzip") {
        inflated = InflateXBody(body);
        if (!inflated)
            return std::nullopt;
        body = *inflated;
    }
    if (form == "txt " || form == "tzip")
        return ReadXDocument(*MakeXTextTokens(body));
    // The size of a real matters to the binary forms only; the text forms accept any value there.
    if ((form == "bin " || form == "bzip") && (realBits == "0032" || realBits == "0064"))
        return ReadXDocument(*MakeXBinaryTokens(body, realBits == "0064"));
    return std::nullopt;
}

}  // namespace

Result<ImportedModel> ImportX(ByteSpan file) {
    if (!AsText(file).starts_with(kXMagic))
        return FileError{FileFault::WRONG_FORMAT};
    const std::optional<XDocument> document = ReadContainer(file);
    if (auto imported = document ? MergeXMeshes(*document) : std::nullopt)
        return *std::move(imported);
    return FileError{FileFault::DAMAGED};
}

}  // namespace qz
