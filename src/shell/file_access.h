#pragma once

#include <optional>
#include <vector>

#include "base/files.h"
#include "model/mesh.h"
#include "shell/message_boxes.h"
#include "shell/picture_reports.h"

namespace qz {

// What loading and saving any document comes down to. A failure has been shown when these return.

// `parse` turns bytes into a Result. `format` is the file's usual extension, for the messages. `check` may
// refuse the file from its start, before the rest is read.
template <typename Parse>
auto ReadDocument(const Path& path, std::string_view format, const Parse& parse,
                  const FileCheck& check = {}) {
    using Document = std::remove_cvref_t<decltype(*parse(ByteSpan()))>;
    std::optional<Document> document;
    Result<Document> read = RefusedWhenOutOfMemory([&]() -> Result<Document> {
        const Result<Bytes> file = ReadFile(path, check);
        if (!file)
            return file.Error();
        return parse(*file);
    });
    if (Succeeded(read, path, format))
        document = *std::move(read);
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

// Calls `load` with the number and the file of each texture that the mesh has. A picture that is refused as
// damaged, as too large or for want of memory is reported once, however many entries name it.
void LoadTextures(const Mesh& mesh, const Path& document, const auto& load) {
    const PictureLoad reportingOnce;
    for (int entry = 0; entry < CountOf(mesh.textures); ++entry) {
        if (!mesh.textures[entry].used)
            continue;
        const Path picture = FileNamedBy(document, mesh.textures[entry].name);
        ReportRefusedPicture(load(entry, picture), picture);
    }
}

}  // namespace qz
