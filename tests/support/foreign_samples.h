#pragma once

#include <string>

#include "model/poly_model.h"

namespace qz {

// Small files of the foreign formats, laid out by hand. Each imports as a square that faces the front, with
// the corners (-2, 0, 0), (-2, 4, 0), (2, 4, 0) and (2, 0, 0) in this order.

std::string SampleX();                                  // Two triangles.
std::string SampleMx(const std::string& texture = "");  // Coloured (255, 128, 0). The name lacks its ".bmp".
std::string SampleLwo();                                // Coloured (255, 128, 0).
std::string SampleMqo();
std::string SampleRok();  // Coloured (255, 127.5, 0).
std::string SampleDxf();

// Texts that hold a model's faces, which must be quads with vertices of their own like FullModel's. The
// scales and axes are left as they are.

std::string QuadsAsX(const PolyModel& model);
std::string QuadsAsMqo(const PolyModel& model);
std::string QuadsAsRok(const PolyModel& model);
std::string QuadsAsDxf(const PolyModel& model);

// Pieces of files.

struct MxFace {
    int16_t texture = -1;
    int16_t group = 0;
};

// Every face is the sample's square, with UVs from (0, 0) to (64, 32) pixels.
std::string MxFile(const std::vector<MxFace>& faces, const std::vector<std::string>& names, int objects = 1);

std::string LwoWords(const std::vector<int>& words);
std::string LwoChunk(const std::string& id, const std::string& content);
std::string LwoSquarePoints();
// The name must come with its terminator and padding.
std::string LwoSurface(const std::string& name, Rgba color);

std::string MqoFile(const std::string& body);

// Takes the numbers of each section separated by blanks. Palette entry 1 is the sample's colour.
std::string RokFile(const std::string& points, const std::string& edges, const std::string& faces,
                    int paletteEntries = 13);

}  // namespace qz
