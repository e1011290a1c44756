#pragma once

#include "base/byte_reader.h"
#include "model/poly_model.h"

namespace qz {

// A model as its file holds it, before any normal is computed.
struct StoredQzp : PolyModel {
    int cutFaces = 0;
};

// The layouts of QZP, each of what follows the header.
void ReadQzpV2005000(ByteReader& in, StoredQzp& model);
void ReadQzpV2004002(ByteReader& in, StoredQzp& model);
void ReadQzpV2003030(ByteReader& in, StoredQzp& model);
void ReadQzpV2002100(ByteReader& in, StoredQzp& model);
void ReadQzpV2002020(ByteReader& in, StoredQzp& model);
void ReadQzpV2001060(ByteReader& in, StoredQzp& model);
void ReadQzpV2001010(ByteReader& in, StoredQzp& model);
void ReadQzpV2000080(ByteReader& in, StoredQzp& model);

}  // namespace qz
