#include "stage/movie/movie_dialogs.h"

#include "render/image_slots.h"
#include "render/sounds.h"
#include "resources/movie.h"
#include "shell/context.h"
#include "shell/document_files.h"
#include "shell/file_dialogs.h"
#include "shell/folders.h"
#include "shell/message_boxes.h"
#include "shell/model_files.h"
#include "shell/movie_files.h"
#include "shell/slots.h"
#include "shell/view_drawing.h"
#include "shell/views.h"
#include "stage/movie/movie_editor.h"
#include "stage/movie/movie_items.h"

namespace qz {
namespace {

using enum MovieItemControl;

constexpr int kMaxMotionChoice = 100;

MovieDocument& Movie() {
    return CurrentScene().movie;
}

std::string Value(float value) {
    return Format(kMovieValue, value);
}

// The motions of the model that the item's slot holds; none without a model.
const std::vector<MotionInfo>* MotionsOf(int index, MovieItemKind kind) {
    Scene& scene = CurrentScene();
    if (kind == MOVIE_ITEM_QZA) {
        const Object2D* object = RecordIn(scene.objects2D, index);
        return object ? &object->motions : nullptr;
    }
    if (kind == MOVIE_ITEM_QZB) {
        const BoneModel2D* model = RecordIn(scene.boneModels2D, index);
        return model ? &model->motions : nullptr;
    }
    if (kind == MOVIE_ITEM_QZO || kind == MOVIE_ITEM_QZP) {
        const PolyModel* model = RecordIn(scene.polyModels, index);
        return model ? &model->motions : nullptr;
    }
    return nullptr;
}

std::string MotionName(const std::vector<MotionInfo>& motions, int number) {
    return IsIndexOf(number, motions) ? motions[number].name : std::string();
}

void FillKeysAndMotions(ui::Dialog& dialog, const MovieItem& item) {
    const int index = CurrentMovieItemIndex();
    const std::vector<MotionInfo>* motions = MotionsOf(index, item.kind);
    const int current = std::max(LocateMovieKey(item.keys, CurrentScene().moviePlayback.frame).key, 0);
    std::vector<std::string> keys;
    std::vector<std::string> choices;
    if (motions) {
        for (int key = 0; key < CountOf(item.keys); ++key)
            keys.push_back(
                Format(kMovieKeyRow, key, item.keys[key].frame, MotionName(*motions, item.keys[key].number)));
        for (int motion = 0; motion < CountOf(*motions); ++motion)
            choices.push_back(Format(kMovieMotionRow, motion, (*motions)[motion].name));
    }
    dialog.SetRows(KEYS, keys);
    dialog.SelectRow(KEYS, current);
    dialog.SetRows(MOTION, choices);
    dialog.SelectRow(MOTION, item.keys.empty() ? -1 : item.keys[current].number);
}

void ShowItem(ui::Dialog& dialog, MovieItemKind kind) {
    const MovieItem* item = CurrentMovieItem();
    if (!item || item->kind != kind)
        return;
    dialog.SetText(NAME, item->name);
    dialog.SetText(FILE_NAME, item->fileName);
    dialog.SetText(MOTION_FILE, item->motionFile);
    FillKeysAndMotions(dialog, *item);
    const MovieChannels value = InterpolateMovieItem(*item, CurrentScene().moviePlayback.frame);
    const MovieKey* key = CurrentMovieKeyRecord();
    const MovieChannels& shown = key ? key->value : value;
    dialog.SetText(POSITION_X, Value(shown.position.x));
    dialog.SetText(POSITION_Y, Value(shown.position.y));
    dialog.SetText(SCALE_X, Value(shown.scale.x));
    dialog.SetText(SCALE_Y, Value(shown.scale.y));
    if (kind == MOVIE_ITEM_IMAGE || kind == MOVIE_ITEM_QZB)
        dialog.SetText(ROTATION_Z, Value(shown.rotation.z));
    if (kind == MOVIE_ITEM_IMAGE) {
        const Color color = shown.color;
        for (const auto& [field, channel] :
             {std::pair{RED, color.r}, {GREEN, color.g}, {BLUE, color.b}, {ALPHA, color.a}})
            dialog.SetText(field, std::to_string(TruncateToInt(channel)));
    }
    if (kind == MOVIE_ITEM_QZO || kind == MOVIE_ITEM_QZP) {
        dialog.SetText(POSITION_Z, Value(shown.position.z));
        dialog.SetText(SCALE_Z, Value(shown.scale.z));
        dialog.SetChecked(SHADOW_3D, item->shadowMode == ShadowMode::STENCIL);
    }
}

void LoadItemFile(int index, MovieItem& item, const Path& path) {
    if (item.kind == MOVIE_ITEM_IMAGE) {
        Succeeded(LoadImageSlot(ImageHandles()[index], path), path);
    } else if (item.kind == MOVIE_ITEM_QZA) {
        LoadQzaFile(index, path);
    } else if (item.kind == MOVIE_ITEM_QZB) {
        LoadQzbFile(index, path);
    } else if (item.kind == MOVIE_ITEM_QZP) {
        CreatePolyModelSlot(index);
        if (LoadPolyModelFile(index, path))
            CurrentScene().polyModels[index]->shadow.mode = item.shadowMode;
    }
}

constexpr std::string_view ExtensionOf(MovieItemKind kind) {
    return kind == MOVIE_ITEM_IMAGE ? "*"
           : kind == MOVIE_ITEM_QZA ? "QZA"
           : kind == MOVIE_ITEM_QZB ? "QZB"
                                    : "QZP";
}

// The QZO dialog binds a QZP file, and so only to a 3D model item.
void ChooseItemFile(MovieItemKind kind) {
    const int index = CurrentMovieItemIndex();
    MovieItem* item = CurrentMovieItem();
    if (!item || item->kind != (kind == MOVIE_ITEM_QZO ? MOVIE_ITEM_QZP : kind))
        return;
    Folders().remembered = FindStoredFolder(Folders().data, item->folder).value_or(Folders().data);
    const std::optional<Path> chosen =
        ShowOpenFileDialog(ExtensionOf(item->kind), kChooseFileTitle, item->fileName);
    if (!chosen)
        return;
    const std::optional<std::string> name = StorableNameOf(*chosen, Movie().name);
    if (!name)
        return;
    item->folder = StoredFolderOf(chosen->parent_path());
    item->fileName = *name;
    LoadItemFile(index, *item, *chosen);
    if (item->name.empty())
        item->name = CutToField(*name, kShortField);
    RefreshMovieDialogs();
    RequestRedrawAll();
}

void ApplyItem(ui::Dialog& dialog, MovieItemKind kind) {
    MovieItem* item = CurrentMovieItem();
    MovieKey* key = CurrentMovieKeyRecord();
    if (!item || item->kind != kind || !key)
        return;
    item->name = CutToField(dialog.Text(NAME), kShortField);
    if (kind == MOVIE_ITEM_IMAGE) {
        std::array<std::optional<int>, 4> channels;
        int field = 0;
        for (const MovieItemControl control : {RED, GREEN, BLUE, ALPHA})
            channels[field++] = ReadWholeNumber(dialog.Text(control));
        if (std::ranges::all_of(channels, [](const auto& channel) { return channel && *channel >= 0; })) {
            const auto channel = [&](int at) { return static_cast<float>(std::min(*channels[at], 255)); };
            key->value.color = {channel(0), channel(1), channel(2), channel(3)};
        }
    } else {
        const int motion = dialog.CurrentRow(MOTION);
        key->number = motion < 0 || motion > kMaxMotionChoice ? 0 : motion;
    }
    RefreshMovieDialogs();
    RequestRedrawAll();
}

void ToggleShadow(ui::Dialog&, MovieItemKind kind) {
    MovieItem* item = CurrentMovieItem();
    if (!item || item->kind != kind)
        return;
    item->shadowMode = item->shadowMode == ShadowMode::STENCIL ? ShadowMode::NONE : ShadowMode::STENCIL;
    RefreshMovieDialogs();
    RequestRedrawAll();
}

ui::DialogProcedure ItemProcedure(MovieItemKind kind) {
    return {
        .refresh = [kind](ui::Dialog& dialog) { ShowItem(dialog, kind); },
        .commands = {{FILE_BUTTON, [kind](ui::Dialog&) { ChooseItemFile(kind); }},
                     {APPLY, [kind](ui::Dialog& dialog) { ApplyItem(dialog, kind); }},
                     {SHADOW_3D, [kind](ui::Dialog& dialog) { ToggleShadow(dialog, kind); }}},
    };
}

// The last camera item's key, as the view's right drag changes it.
void ShowCamera(ui::Dialog& dialog) {
    const int frame = CurrentScene().moviePlayback.frame;
    for (const MovieItem& item : Movie().items) {
        if (item.kind != MOVIE_ITEM_CAMERA || item.keys.empty())
            continue;
        const MovieChannels& value = item.keys[std::max(LocateMovieKey(item.keys, frame).key, 0)].value;
        for (const auto& [field, number] : {std::pair{EYE_X, value.position.x},
                                            {EYE_Y, value.position.y},
                                            {EYE_Z, value.position.z},
                                            {TARGET_X, value.cameraTarget.x},
                                            {TARGET_Y, value.cameraTarget.y},
                                            {TARGET_Z, value.cameraTarget.z}})
            dialog.SetText(field, Value(number));
    }
}

void ShowScene(ui::Dialog& dialog) {
    const MovieDocument& movie = Movie();
    dialog.SetText(BGM, movie.hasBgm ? Format(kMovieBgm, movie.bgmPath) : std::string(kMovieNoBgm));
    dialog.SetText(NEXT_MOVIE, movie.hasNextMovie ? Format(kMovieNextMovie, movie.nextMovieName)
                                                  : std::string(kMovieNoNextMovie));
}

void ChooseBgm(ui::Dialog& dialog) {
    if (const std::optional<Path> chosen = ShowOpenFileDialog("mid", kChooseFileTitle, Movie().bgmPath)) {
        Movie().bgmPath = StoredMediaPathOf(*chosen);
        Movie().hasBgm = !Movie().bgmPath.empty();
    }
    ShowScene(dialog);
}

void ChooseNextMovie(ui::Dialog& dialog) {
    if (const std::optional<Path> chosen =
            ShowOpenFileDialog("QZV", kChooseFileTitle, Movie().nextMovieName)) {
        std::string way = StoredMovieWayOf(*chosen, CurrentScene().moviePlayback.folder);
        if (const std::optional<std::string> name =
                way.empty() ? StorableNameOf(*chosen, Movie().name) : std::optional(std::move(way))) {
            Movie().nextMovieName = *name;
            Movie().hasNextMovie = true;
        }
    }
    ShowScene(dialog);
}

std::string SoundRow(int slot) {
    const std::vector<MovieSound>& sounds = Movie().sounds;
    if (slot == 0)
        return Format(kMovieNoSoundRow, slot);
    if (!IsIndexOf(slot, sounds))
        return Format(kMovieEmptyRow, slot);
    const MovieSound& sound = sounds[slot];
    return sound.folder.empty() ? Format(kMovieSoundRow, slot, sound.path)
                                : Format(kMovieSoundInFolderRow, slot, sound.folder, sound.path);
}

void FillMovieSoundList(ui::Dialog& dialog) {
    std::vector<std::string> rows;
    rows.reserve(kMaxMovieSounds);
    for (int slot = 0; slot < kMaxMovieSounds; ++slot)
        rows.push_back(SoundRow(slot));
    dialog.SetRows(SOUNDS, rows);
    dialog.SelectRow(SOUNDS, MovieEditor().soundSlot);
}

// Entry 0 stands for no sound, and so comes with the first that is set.
MovieSound& SoundSlot(int slot) {
    std::vector<MovieSound>& sounds = Movie().sounds;
    if (CountOf(sounds) <= slot)
        sounds.resize(slot + 1);
    return sounds[slot];
}

void ChooseSoundFolder(ui::Dialog&) {
    const int slot = MovieEditor().soundSlot;
    if (slot == 0)
        return;
    if (const std::optional<Path> folder = BrowseForFolder())
        SoundSlot(slot).folder = folder->lexically_relative(Folders().data).string();
}

void ChooseSoundFile(ui::Dialog&) {
    const int slot = MovieEditor().soundSlot;
    if (slot == 0)
        return;
    const std::string start = IsIndexOf(slot, Movie().sounds) ? Movie().sounds[slot].path : std::string();
    const std::optional<Path> chosen = ShowOpenFileDialog("WAV", kChooseFileTitle, start);
    if (!chosen || !Succeeded(LoadSoundSlot(slot, *chosen), *chosen, "WAV"))
        return;
    SoundSlot(slot).path = StoredMediaPathOf(*chosen);
}

void ReadSoundRow(ui::Dialog& dialog, ui::Id) {
    if (const int row = dialog.CurrentRow(SOUNDS); row >= 0 && row < kMaxMovieSounds)
        MovieEditor().soundSlot = row;
}

void ApplySound(ui::Dialog&) {
    MovieKey* key = CurrentMovieKeyRecord();
    if (key && CurrentMovieItem()->kind == MOVIE_ITEM_SOUND)
        key->number = MovieEditor().soundSlot;
}

void FillMovieMessageList(ui::Dialog& dialog) {
    const std::vector<std::string>& messages = Movie().messages;
    std::vector<std::string> rows{Format(kMovieNoMessageRow, 0)};
    for (int slot = 1; slot < kMaxMovieMessages; ++slot)
        rows.push_back(
            Format(kMovieMessageRow, slot, IsIndexOf(slot, messages) ? messages[slot] : std::string()));
    dialog.SetRows(MESSAGES, rows);
    const int slot = MovieEditor().messageSlot;
    dialog.SelectRow(MESSAGES, slot);
    dialog.SetText(MESSAGE, IsIndexOf(slot, messages) ? messages[slot] : std::string());
}

void ReadMessageRow(ui::Dialog& dialog, ui::Id) {
    if (const int row = dialog.CurrentRow(MESSAGES);
        row >= 0 && row < kMaxMovieMessages && row != MovieEditor().messageSlot) {
        MovieEditor().messageSlot = row;
        dialog.RequestRefresh();
    }
}

// Slot 0 is the empty message, which a key may show but nobody can write.
void ApplyMessage(ui::Dialog& dialog) {
    const int slot = MovieEditor().messageSlot;
    if (slot != 0) {
        std::vector<std::string>& messages = Movie().messages;
        if (CountOf(messages) <= slot)
            messages.resize(slot + 1);
        messages[slot] = CutToField(dialog.Text(MESSAGE), kLongField);
    }
    MovieKey* key = CurrentMovieKeyRecord();
    if (key && CurrentMovieItem()->kind == MOVIE_ITEM_MESSAGE)
        key->number = slot;
    RefreshMovieDialogs();
    RequestRedrawAll();
}

ui::DialogProcedure SceneProcedure() {
    return {.refresh = ShowScene,
            .commands = {{CHOOSE_BGM, ChooseBgm},
                         {CLEAR_BGM,
                          [](ui::Dialog& dialog) {
                              Movie().hasBgm = false;
                              ShowScene(dialog);
                          }},
                         {CHOOSE_NEXT_MOVIE, ChooseNextMovie},
                         {CLEAR_NEXT_MOVIE, [](ui::Dialog& dialog) {
                              Movie().hasNextMovie = false;
                              ShowScene(dialog);
                          }}}};
}

ui::DialogProcedure SoundProcedure() {
    const auto afterSound = [](ui::Dialog& dialog, const ui::DialogAction& action) {
        action(dialog);
        FillMovieSoundList(dialog);
    };
    return {.refresh = FillMovieSoundList,
            .anyCommand = ReadSoundRow,
            .commands = {{APPLY, [=](ui::Dialog& d) { afterSound(d, ApplySound); }},
                         {SOUND_FOLDER, [=](ui::Dialog& d) { afterSound(d, ChooseSoundFolder); }},
                         {SOUND_FILE, [=](ui::Dialog& d) { afterSound(d, ChooseSoundFile); }}}};
}

// The BGM has none.
void OpenItemDialog(MovieItemKind kind) {
    const auto open = [kind](const ui::DialogTemplate& layout, ui::DialogProcedure procedure) {
        MovieEditor().itemDialogs[static_cast<size_t>(kind)].Open(layout, std::move(procedure),
                                                                  Docked{Corner::TOP_RIGHT, {}, {378, 0}});
    };
    switch (kind) {
    case MOVIE_ITEM_IMAGE:
        return open(kMovieImageDialog, ItemProcedure(kind));
    case MOVIE_ITEM_QZA:
        return open(kMovieQzaDialog, ItemProcedure(kind));
    case MOVIE_ITEM_QZB:
        return open(kMovieQzbDialog, ItemProcedure(kind));
    case MOVIE_ITEM_QZO:
        return open(kMovieQzoDialog, ItemProcedure(kind));
    case MOVIE_ITEM_QZP:
        return open(kMovieQzpDialog, ItemProcedure(kind));
    case MOVIE_ITEM_CAMERA:
        return open(kMovieCameraDialog, {.refresh = ShowCamera});
    case MOVIE_ITEM_SCENE:
        return open(kMovieSceneDialog, SceneProcedure());
    case MOVIE_ITEM_SOUND:
        return open(kMovieSoundDialog, SoundProcedure());
    case MOVIE_ITEM_MESSAGE:
        return open(kMovieMessageDialog, {.refresh = FillMovieMessageList,
                                          .anyCommand = ReadMessageRow,
                                          .commands = {{APPLY, ApplyMessage}}});
    case MOVIE_ITEM_BGM:
        return;
    }
}

}  // namespace

// The others are closed rather than hidden: one that is shown again after a hide may come back above where it
// was placed.
void ShowMovieItemDialog() {
    const MovieItem* item = CurrentMovieItem();
    if (!item)
        return;
    for (int kind = 0; kind < CountOf(MovieEditor().itemDialogs); ++kind) {
        if (kind != static_cast<int>(item->kind))
            MovieEditor().itemDialogs[kind].Close();
    }
    OpenItemDialog(item->kind);
}

}  // namespace qz
