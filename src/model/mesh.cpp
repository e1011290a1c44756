#include "model/mesh.h"

#include <algorithm>

#include "base/format.h"

namespace qz {

PolyGroup NewPolyGroup(int number) {
    return {.name = Format("グループ %d", number)};
}

int LiveFaceCount(const Mesh& mesh) {
    return static_cast<int>(std::ranges::count_if(mesh.faces, &PolyFace::live));
}

}  // namespace qz
