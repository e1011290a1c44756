#pragma once

#include <optional>

#include "base/files.h"
#include "model/mesh.h"
#include "shell/message_boxes.h"

namespace qz {

// What loading and saving any document comes down to. A failure has been shown when these return.

// `parse` turns bytes into a Result. `format` is the file's usual extension, for the messages. `check` may
// refuse the file from its start, before the rest is read.
template <typename Parse>
auto ReadDocument(const Path& path, std::string_view format, const Parse& parse,
                  const FileCheck& check = {}) {
    std::optional<std::remove_cvref_t<decltype(*parse(ByteSpan()))>> document;
    if (const Result<Bytes> file = ReadFile(path, check); Succeeded(file, path, format)) {
        if (auto parsed = parse(*file); Succeeded(parsed, path, format))
            document = *std::move(parsed);
    }
    return document;
}

inline bool SaveDocument(const Path& path, std::string_view format, const Result<Bytes>& content) {
    return Succeeded(content, path, format) && Succeeded(SaveFile(path, *content), path);
}

// The file that a document names. When there is none, a path whose loading fails under that name.
inline Path FileNamedBy(const Path& document, std::string_view storedName) {
    const Path folder = document.parent_path();
    return FindStoredFile(folder, storedName).value_or(folder / storedName);
}

// Calls `load` with the number and the file of each texture that the mesh has. One that can't be loaded is
// drawn as none, without a message: the model is of use all the same.
void LoadTextures(const Mesh& mesh, const Path& document, const auto& load) {
    for (int entry = 0; entry < CountOf(mesh.textures); ++entry) {
        if (mesh.textures[entry].used)
            std::ignore = load(entry, FileNamedBy(document, mesh.textures[entry].name));
    }
}

}  // namespace qz
