#pragma once

#include "model/movie.h"

namespace qz {

struct EffectPart {
    std::string name;
    KeyTrack<MovieKey> keys{MovieKey{}};
    CurveFlags curves;
};

// The timeline of the unfinished effect mode. It has no file format, and it runs on the movie's frame.
struct EffectDocument {
    int32_t version = 2003000;
    std::string name = "新規.QZE";
    std::vector<EffectPart> parts{EffectPart{}};
    int length = 180;
};

inline KeyPosition LocateEffectKeys(const EffectDocument& effect, int frame) {
    return LocateMovieKey(effect.parts[0].keys, frame);
}

}  // namespace qz
