/*
 * Decodes a text field, which is taken whole when it holds no terminator and is empty when the
 * bytes run out.
 */
#include "base/byte_reader.h"

#include "base/text.h"

namespace qz {

std::string ByteReader::FixedText(size_t fieldBytes) {
    const std::string_view field = AsText(Take(fieldBytes));
    return DecodeCp932(field.substr(0, field.find('\0')));
}

}  // namespace qz
