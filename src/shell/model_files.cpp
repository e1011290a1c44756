/*
 * Reads 3D model files of several formats and puts them into model slots with their textures and
 * sounds. ReadPolyModelFile picks a reader from a table by format, and each reader reports its own
 * errors and losses. LoadPolyModelFile fills the slot only after a successful read, and then loads
 * what the model names. CopySkinFromModelFile uses the same reading for a model that is needed
 * only briefly.
 */
#include "shell/model_files.h"

#include "base/text.h"
#include "foreign/dxf.h"
#include "foreign/lwo.h"
#include "foreign/mqo.h"
#include "foreign/mx.h"
#include "foreign/rok.h"
#include "foreign/x.h"
#include "model/formats/qzp.h"
#include "model/poly_model_pose.h"
#include "model/rigging.h"
#include "platform/media/image_files.h"
#include "render/frame_timer.h"
#include "render/sounds.h"
#include "render/textures.h"
#include "resources/messages.h"
#include "shell/context.h"
#include "shell/file_access.h"
#include "shell/settings.h"
#include "shell/slots.h"

namespace qz {
namespace {

std::optional<PolyModel> ReadNative(const Path& path, std::string_view format) {
    auto file = ReadDocument(path, format, ReadQzp, QzpCheck());
    if (!file)
        return std::nullopt;
    // The model is named after its file, before the message below uses the name.
    file->model.name = path.filename();
    if (file->cutFaces > 0)
        ShowMessage(Format(kFacesWereCut, file->model.name, file->cutFaces));
    return std::move(file->model);
}

// Losses are reported but don't refuse the model. Only an empty input, whose error has been
// reported by then, gives nothing.
std::optional<PolyModel> WithLossesShown(std::optional<ImportedModel> imported, const Path& path) {
    if (!imported)
        return std::nullopt;
    const std::string name = path.filename();
    if (imported->incomplete)
        ShowMessage(Format(kModelIsIncomplete, name));
    if (!imported->droppedTextures.empty())
        ShowMessage(Format(kTexturesWereDropped, name, NameLines(imported->droppedTextures)));
    return std::move(imported->model);
}

// The importer is a template argument, so each instance is a plain function that fits the table of
// readers.
template <Result<ImportedModel> (*import)(ByteSpan)>
std::optional<PolyModel> ReadForeign(const Path& path, std::string_view format) {
    return WithLossesShown(ReadDocument(path, format, import), path);
}

// This format counts its UVs in pixels of the textures.
std::optional<PolyModel> ReadMx(const Path& path, std::string_view format) {
    // The importer asks for a texture's size by name. A picture that can't be read or decoded
    // gives a default Size, and the import goes on without a message from here.
    const auto sizeOf = [&](const std::string& texture) {
        const Result<Bytes> file = ReadFile(FileNamedBy(path, texture), media::ImageFileCheck());
        const Result<Image> image = file ? media::DecodeImage(*file) : file.Error();
        return image ? image->size : Size{};
    };
    return WithLossesShown(
        ReadDocument(path, format, [&](ByteSpan bytes) { return ImportMx(bytes, sizeOf); }), path);
}

constexpr struct {
    std::string_view format;
    std::optional<PolyModel> (*read)(const Path&, std::string_view format);
} kModelReaders[] = {
    {"QZP", ReadNative},
    {"DXF", ReadForeign<ImportDxf>},
    {"LWO", ReadForeign<ImportLwo>},
    {"MQO", ReadForeign<ImportMqo>},
    {"MX", ReadMx},
    {"ROK", ReadForeign<ImportRok>},
    {"X", ReadForeign<ImportX>},
};

}  // namespace

std::optional<PolyModel> ReadPolyModelFile(const Path& path, std::string_view format) {
    // A format that is given wins over the file's extension.
    const std::string wanted = format.empty() ? GetFileExtension(path) : std::string(format);
    for (const auto& reader : kModelReaders) {
        if (!EqualsIgnoringCase(reader.format, wanted))
            continue;
        // Gets the table's spelling of the format, so messages say "MQO" even for a file ending in
        // "mqo".
        std::optional<PolyModel> model = reader.read(path, reader.format);
        if (model)
            AutoAssignPolyBoneWeights(*model);
        return model;
    }
    // Reached only when no reader matches. An existing file has an unknown extension, a missing
    // one can't be opened, and an empty path has no name.
    const FileFault unreadable = path.empty() ? FileFault::NO_NAME : FileFault::CANNOT_OPEN;
    ShowFileError({FileExists(path) ? FileFault::UNKNOWN_EXTENSION : unreadable}, path);
    return std::nullopt;
}

bool LoadPolyModelFile(int slot, const Path& path, std::string_view format) {
    // Lives until the function returns, so it spans the reading of the model and of its textures.
    const PictureLoad reportingOnce;
    std::optional<PolyModel> read = ReadPolyModelFile(path, format);
    if (!read)
        return false;
    // The textures and sounds below are loaded by slot number, so the model has to be in its slot
    // first.
    PolyModel& model = CreatePolyModelSlot(slot, *std::move(read));
    ReadToonRampAgain();
    LoadTextures(model, path, [&](int entry, const Path& image) {
        return LoadPolyModelTexture(CurrentScene(), slot, entry, image);
    });
    LoadModelSounds(slot, path);
    SkinPolyModel(model);
    // Keeps the loading time from counting as frame time.
    ResetFrameTimer();
    return true;
}

void LoadModelSounds(int slot, const Path& document) {
    ReleaseModelSoundSlots(slot);
    const std::vector<std::string>& names = CurrentScene().polyModels[slot]->sounds;
    // Starts at 1, so entry 0 is never loaded: a list of three names loads entries 1 and 2. A
    // sound that fails doesn't stop the others.
    for (int index = 1; index < CountOf(names); ++index)
        std::ignore = LoadModelSoundSlot(slot, index, FileNamedBy(document, names[index]));
}

bool CopySkinFromModelFile(PolyModel& model, const Path& path) {
    // The whole file is read as a model of its own, which is dropped on return. `model` is
    // untouched if that fails.
    const std::optional<PolyModel> source = ReadPolyModelFile(path);
    if (source)
        CopySkinFromModel(model, *source);
    ResetFrameTimer();
    return source.has_value();
}

}  // namespace qz
