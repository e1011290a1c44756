/*
 * Turns the texture entries of a mesh into list rows in the same order, so a row's number is its
 * entry's index.
 */
#include "shell/texture_rows.h"

#include "resources/texture_rows.h"

namespace qz {

std::vector<std::string> TextureRows(const Mesh& mesh) {
    std::vector<std::string> rows;
    for (int entry = 0; entry < CountOf(mesh.textures); ++entry) {
        const ModelTexture& texture = mesh.textures[entry];
        // Entry 0 gets its fixed text whatever it holds.
        rows.push_back(entry == 0     ? std::string(kNoTextureRow)
                       : texture.used ? Format(kTextureRow, entry, texture.name)
                                      : Format(kUnusedTextureRow, entry));
    }
    return rows;
}

}  // namespace qz
