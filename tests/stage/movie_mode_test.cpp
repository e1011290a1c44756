/*
 * Drives the movie editor through its own menus, dialogs, timeline and mouse, then checks the
 * document, the loaded resources, the playback state and the recorded files. Most tests follow one
 * path: add items, bind files to them, pick an item and a frame, then save and reopen, play or
 * record. Items are addressed by their place in the movie: 0 is the scene, 1 the camera, and added
 * ones follow from 2, and the image and model slots checked here use the same index. Time moves by
 * calls of Pass: the first after Play shows the start frame and each later one the next, so a
 * range of n frames reaches its end on pass n + 1. Answers to message boxes and file dialogs are
 * queued before the action that asks for them.
 */
#include "base/files.h"
#include "model/formats/qza.h"
#include "model/formats/qzb.h"
#include "model/formats/qzp.h"
#include "model/formats/qzv.h"
#include "platform/media/image_files.h"
#include "render/camera.h"
#include "render/clip.h"
#include "render/render_state.h"
#include "render/sounds.h"
#include "resources/movie.h"
#include "shell/context.h"
#include "shell/view_drawing.h"
#include "stage/movie_scenario.h"
#include "support/loudspeaker.h"
#include "support/pixels.h"
#include "support/sample_models.h"
#include "support/sample_sounds.h"
#include "support/video_files.h"

namespace qz {
namespace {

using testing::ElementsAre;

// A square whose second motion walks it 8 units to the right in 30 frames, and on from the start.
PolyModel WalkingSquare() {
    // The square brings motion 0 with it, so the motion added here becomes number 1, the number
    // that a key must hold to make it walk.
    PolyModel model = SquareModel({}, 4);
    model.motions.push_back({.used = true, .name = "歩く", .length = 30});
    // Both bones of each vertex are bone 1, so the track of that one bone carries the whole square
    // along without bending it.
    for (VertexWeight& weight : model.weights)
        weight = {.boneA = 1, .boneB = 1, .weight = 1.0f, .automatic = false};
    // The track is chosen by motion number, so these keys belong to motion 1. An item whose key
    // still names motion 0 would not play them.
    model.bones[1].tracks.Edit(1) = {{0, {}}, {30, {.position = {8.0f, 0.0f, 0.0f}}}};
    return model;
}

// The kinds come in item order, so one matcher checks both which items a movie holds and where
// they stand.
std::vector<MovieItemKind> KindsOf(const MovieDocument& movie) {
    std::vector<MovieItemKind> kinds;
    for (const MovieItem& item : movie.items)
        kinds.push_back(item.kind);
    return kinds;
}

// A movie with every kind of item that the menu adds, made through the dialogs.
TEST_F(MovieMode, BuildsSavesReopensPlaysLoopsAndChainsAMovie) {
    // This movie is written to disk before the first one is built, since the scene dialog must
    // pick an existing file. Its own next movie is never written, which lets the end of the chain
    // be tested too.
    MovieDocument second;
    second.length = 20;
    second.hasNextMovie = true;
    second.nextMovieName = "missing.QZV";
    const Path secondPath = folder.Put("second.QZV", *WriteQzv(second));

    Add("２Ｄイメージ 追加");
    Bind("イメージファイル", "２Ｄイメージ", PutImage("red.png", {255, 0, 0}));
    // The typed value reaches the key only with the button that follows; it is checked below as
    // 128.0f in the item's first key.
    Type(RED, "128", "２Ｄイメージ");
    Click("決定", "２Ｄイメージ");
    Add("２Ｄモデル QZA 追加");
    Bind("モデル( QZA )", "２Ｄモデル( QZA )", folder.Put("walker.QZA", *WriteQza(Object2D{})));
    Add("２Ｄモデル QZB 追加");
    Bind("モデル( QZB )", "２Ｄモデル( QZB )", folder.Put("bones.QZB", *WriteQzb(BoneModel2D{})));
    Add("３Ｄモデル QZP 追加");
    Bind("モデル( QZP )", "３Ｄモデル( QZP )", folder.Put("square.QZP", *WriteQzp(SquareModel({}, 4))));
    Add("効果音 追加");
    // Row 1 is picked so that the key's number 1 differs from 0. Messages are filled the same way,
    // which leaves an empty text at index 0.
    PickRow(SOUNDS, 1, "効果音");
    boxes->AnswerPath(folder.Put("tone.wav", ToneFile(440, 0.1)));
    Click("効果音( WAV )", "効果音");
    Click("決定", "効果音");
    EXPECT_THAT(Rows(SOUNDS, "効果音").at(1), testing::HasSubstr("tone.wav"));
    Add("メッセージ 追加");
    PickRow(MESSAGES, 1, "メッセージ");
    Type(MESSAGE, "こんにちは", "メッセージ");
    Click("決定", "メッセージ");

    // The music and the next movie belong to the scene, so item 0 has to be current before its
    // dialog is used.
    Pick(0, 0);
    boxes->AnswerPath(folder.Put("music.mid", MidiNoteFile()));
    Click("BGM選択", "シーン");
    boxes->AnswerPath(secondPath);
    Click("次のQZV選択", "シーン");
    // The file lies directly in the test folder and the data folder is one level below it, hence
    // the single step up.
    EXPECT_EQ(Text(NEXT_MOVIE, "シーン"), "次のQZV : ..\\second.QZV") << "its way from the data folder";
    // Frame 40 has no camera key yet. The press makes one, and the drag of 100 pixels to the right
    // then moves its x by 10 units, a tenth of a unit a pixel.
    Pick(1, 40);
    Drag(MouseButton::LEFT, {300, 200}, {400, 200});

    // A copy, because the movie is replaced below and the reopened one is compared with this.
    const MovieDocument built = Movie();
    EXPECT_THAT(KindsOf(built),
                ElementsAre(MOVIE_ITEM_SCENE, MOVIE_ITEM_CAMERA, MOVIE_ITEM_IMAGE, MOVIE_ITEM_QZA,
                            MOVIE_ITEM_QZB, MOVIE_ITEM_QZP, MOVIE_ITEM_SOUND, MOVIE_ITEM_MESSAGE));
    EXPECT_EQ(built.items[2].fileName, "red.png");
    EXPECT_EQ(built.items[2].keys[0].value.color.r, 128.0f);
    EXPECT_EQ(built.items[6].keys[0].number, 1);
    EXPECT_EQ(built.items[7].keys[0].number, 1);
    EXPECT_THAT(built.messages, ElementsAre("", "こんにちは"));
    // An assertion that ends the test, because the next line reads the second key.
    ASSERT_EQ(built.items[1].keys.size(), 2u) << "the press made a key for the drag";
    EXPECT_FLOAT_EQ(built.items[1].keys[1].value.position.x, 10.0f);

    FileMenu("　保存　  ( QZV )", folder / "first.QZV");
    ChooseMenu({"ファイル", "新規作成"});
    Rest();
    // A new movie holds just the scene and the camera, so what is found after reopening must have
    // come from the file.
    EXPECT_EQ(Movie().items.size(), 2u);
    FileMenu("読み込み ( QZV ) ムービーファイル", folder / "first.QZV");
    Rest();
    EXPECT_EQ(KindsOf(Movie()), KindsOf(built));
    EXPECT_EQ(Movie().items[1].keys, built.items[1].keys);
    // Slot 5 is the place of the QZP item: scene 0, camera 1, image 2, QZA 3, QZB 4, QZP 5.
    ASSERT_NE(CurrentScene().polyModels[5], std::nullopt);
    EXPECT_FALSE(CurrentScene().polyModels[5]->faces.empty());

    // Once through, and back to the frame that was shown.
    Click(LOOP, kTimeline);
    SetRange(0, 30);
    // Frame 12 is neither the start nor the end of the range, so coming back to it shows that the
    // frame from before Play was restored.
    Pick(0, 12);
    Click(PLAY, kTimeline);
    Pass();
    EXPECT_EQ(Playback().frame, 0);
    Pass(20);
    EXPECT_EQ(Playback().frame, 20);
    // Frame 20 lies between the camera's keys at 0 and 40, so its position has to be interpolated,
    // not read from a key.
    EXPECT_FLOAT_EQ(GetCamera().eye.x, InterpolateMovieItem(Movie().items[1], 20).position.x);
    EXPECT_GT(GetCamera().eye.x, 0.0f) << "the camera follows its keys while the movie plays";
    // Frames 0 to 29 are shown. This brings the count to 31 passes, and on the last one the movie
    // reaches the range's end, 30, which is not played.
    Pass(10);
    EXPECT_EQ(Playback().state, MOVIE_STOPPED);
    EXPECT_EQ(Playback().frame, 12);

    Click(LOOP, kTimeline);
    Click(PLAY, kTimeline);
    // One pass for frame 0 and 30 more to reach the end, where the loop goes back to the start.
    Pass(31);
    EXPECT_EQ(Playback().state, MOVIE_PLAYING);
    EXPECT_EQ(Playback().frame, 0);
    Click(STOP, kTimeline);
    EXPECT_EQ(Playback().state, MOVIE_STOPPED);

    // On to the second movie, which leads to one that is not there.
    Click(LOOP, kTimeline);
    Click(CHAIN, kTimeline);
    Click(PLAY, kTimeline);
    Pass(31);
    EXPECT_EQ(Movie().name, "second.QZV");
    EXPECT_EQ(Playback().state, MOVIE_PLAYING);
    EXPECT_EQ(Playback().frame, 0);
    // The pass that changes movies leaves frame 0 set and the next one shows it, so 20 passes go
    // from 0 to 19, the last frame of a movie of length 20.
    Pass(20);
    EXPECT_EQ(Playback().frame, 19);
    // The next pass reaches the end and looks for the missing movie, so the answer to its message
    // must already be waiting.
    boxes->AnswerOk();
    Pass();
    EXPECT_THAT(boxes->TakeMessages(), ElementsAre(Format(kNextMovieIsMissing, "missing.QZV")));
    EXPECT_EQ(Playback().state, MOVIE_STOPPED);
}

// Each file comes from a folder of its own, and the movie is kept in yet another.
TEST_F(MovieMode, FilesPickedAnywhereAreFoundAgainWhenTheMovieIsReopened) {
    // The files lie in pictures, models, sounds, music and chain, and the movie in saved, so none
    // is found merely because it lies beside the movie.
    MovieDocument next;
    next.length = 5;
    const Path nextPath = folder.Put("chain/next.QZV", *WriteQzv(next));
    Add("２Ｄイメージ 追加");
    Bind("イメージファイル", "２Ｄイメージ", PutImage("pictures/red.png", {255, 0, 0}));
    Add("３Ｄモデル QZP 追加");
    Bind("モデル( QZP )", "３Ｄモデル( QZP )",
         folder.Put("models/square.QZP", *WriteQzp(SquareModel({}, 4))));
    Add("効果音 追加");
    PickRow(SOUNDS, 1, "効果音");
    boxes->AnswerPath(folder.Put("sounds/tone.wav", ToneFile(440, 0.1)));
    Click("効果音( WAV )", "効果音");
    Pick(0, 0);
    boxes->AnswerPath(folder.Put("music/music.mid", MidiNoteFile()));
    Click("BGM選択", "シーン");
    boxes->AnswerPath(nextPath);
    Click("次のQZV選択", "シーン");
    EXPECT_EQ(Text(NEXT_MOVIE, "シーン"), "次のQZV : ..\\chain\\next.QZV");

    std::filesystem::create_directories(folder / "saved");
    FileMenu("　保存　  ( QZV )", folder / "saved/first.QZV");
    ChooseMenu({"ファイル", "新規作成"});
    Rest();
    // Makes sure that the new movie has dropped the picture; otherwise the check after reopening
    // could pass on what was still loaded.
    ASSERT_FALSE(ImageHandles()[2].loaded);
    FileMenu("読み込み ( QZV ) ムービーファイル", folder / "saved/first.QZV");
    Rest();
    EXPECT_THAT(boxes->TakeMessages(), testing::IsEmpty());
    EXPECT_TRUE(ImageHandles()[2].loaded);
    // The QZP item is the second one added here, so its slot is 3.
    ASSERT_NE(CurrentScene().polyModels[3], std::nullopt);
    EXPECT_FALSE(CurrentScene().polyModels[3]->faces.empty());
    EXPECT_NE(Rendering().sounds.slots[1], nullptr);

    Click(LOOP, kTimeline);
    Click(CHAIN, kTimeline);
    Click(PLAY, kTimeline);
    EXPECT_TRUE(IsMediaClipPlaying()) << "the music";
    // The length is read before the passes run, so it is that of the first movie. One pass more
    // than its frames carries play over into the next.
    Pass(Movie().length + 1);
    EXPECT_EQ(Movie().name, "next.QZV");
    EXPECT_EQ(Playback().state, MOVIE_PLAYING);
    Click(STOP, kTimeline);
}

// Records a moving camera, then compares frames of the video with single pictures rendered at the
// same frames.
TEST_F(MovieMode, RecordsThePlayRangeFrameByFrameAsTheCameraMoves) {
    Add("３Ｄモデル QZP 追加");
    Bind("モデル( QZP )", "３Ｄモデル( QZP )", folder.Put("square.QZP", *WriteQzp(SquareModel({}, 4))));
    // The camera's second key lies at 24 because that is the last frame recorded: every 6th frame
    // from 0 up to but not including 30 gives 0, 6, 12, 18 and 24.
    Pick(1, 24);
    Drag(MouseButton::LEFT, {300, 200}, {400, 200});
    Pick(1, 0);
    SetRange(0, 30);
    ChooseMenu({"レンダリング"});
    Rest();
    // Saves frame 0 as a single picture before the recording starts, to be compared with the
    // video's first frame.
    Click("このシーンのみレンダリング", "レンダリング");
    Type(MovieRenderControl::INTERVAL, "6", "レンダリング");
    boxes->AnswerCompression();
    Click("ＡＶＩ 形式で保存する", "レンダリング");
    // One frame is recorded in each pass. After five all are taken, but it needs the sixth to find
    // the end of the range and stop.
    Pass(5);
    EXPECT_EQ(Playback().state, MOVIE_PLAYING);
    Pass();
    EXPECT_EQ(Playback().state, MOVIE_STOPPED);

    const Path avi = folder / "レンダリング.AVI";
    // At 60 frames a second and an interval of 6, the video runs at 60 / 6 = 10 frames a second.
    EXPECT_THAT(Probe(avi, {"width", "height", "r_frame_rate", "nb_read_frames"}),
                ElementsAre("640", "480", "10/1", "5"));
    const std::vector<Image> frames = FramesOf(avi);
    ASSERT_EQ(frames.size(), 5u);
    // The pictures must match pixel for pixel, so the compression answered above has to be
    // lossless. The BMP must also be read here, as the next single picture overwrites it.
    EXPECT_TRUE(frames[0] == *media::DecodeImage(*ReadFile(folder / "レンダリング.BMP")));
    EXPECT_TRUE(frames[0] != frames[4]) << "the camera has moved";
    Pick(1, 24);
    Click("このシーンのみレンダリング", "レンダリング");
    EXPECT_TRUE(frames[4] == *media::DecodeImage(*ReadFile(folder / "レンダリング.BMP")))
        << "a frame shows the same picture, scrubbed to or recorded";
}

// The key's number, set in the dialog, chooses the model's motion. The walk is then measured in
// the recorded frames.
TEST_F(MovieMode, ACharacterWalksInTheRecordingInTheMotionThatItsKeyNames) {
    Add("３Ｄモデル QZP 追加");
    Bind("モデル( QZP )", "３Ｄモデル( QZP )", folder.Put("walker.QZP", *WriteQzp(WalkingSquare())));
    EXPECT_THAT(Rows(MOTION, "３Ｄモデル( QZP )"), ElementsAre("000 モーション名", "001 歩く"));
    PickRow(MOTION, 1, "３Ｄモデル( QZP )");
    Click("決定", "３Ｄモデル( QZP )");
    ASSERT_EQ(Movie().items[2].keys[0].number, 1);
    Rest();
    EXPECT_THAT(Rows(KEYS, "３Ｄモデル( QZP )"), ElementsAre("000 :     0  歩く"));
    // An end of 25 still takes in frame 24, so the interval of 6 gives five frames: 0, 6, 12, 18
    // and 24.
    SetRange(0, 25);
    ChooseMenu({"レンダリング"});
    Rest();
    Type(MovieRenderControl::INTERVAL, "6", "レンダリング");
    boxes->AnswerCompression();
    Click("ＡＶＩ 形式で保存する", "レンダリング");
    Pass(6);
    ASSERT_EQ(Playback().state, MOVIE_STOPPED);

    const std::vector<Image> frames = FramesOf(folder / "レンダリング.AVI");
    ASSERT_EQ(frames.size(), 5u);
    // The top left corner serves as the background colour, so the square must stay clear of that
    // corner in the first frame.
    const Rgba background = frames[0].At(0, 0);
    std::vector<int> lefts;
    for (const Image& frame : frames)
        lefts.push_back(DrawnArea(frame, background).x);
    // Neighbouring frames may share a left edge, since edges are whole pixels, but over two frames
    // the square must have moved.
    EXPECT_TRUE(std::ranges::is_sorted(lefts) && lefts[0] < lefts[2] && lefts[2] < lefts[4])
        << testing::PrintToString(lefts) << ": it walks to the right, frame by frame";
    EXPECT_EQ(DrawnArea(frames[4], background).y, DrawnArea(frames[0], background).y) << "nothing else moves";
}

// Goes through the compressors one by one, each writing a file named after its codec so that
// neither overwrites the other.
TEST_F(MovieMode, EachCompressorRecordsEveryFrameOfTheRange) {
    SetRange(10, 40);
    ChooseMenu({"レンダリング"});
    Rest();
    Type(MovieRenderControl::INTERVAL, "7", "レンダリング");
    for (const auto& [compressor, name] :
         {std::pair{media::Compressor::MOTION_JPEG, "mjpeg"}, {media::Compressor::MPEG4, "mpeg4"}}) {
        Type(MovieRenderControl::FILE_NAME, name, "レンダリング");
        boxes->AnswerCompression({compressor});
        Click("ＡＶＩ 形式で保存する", "レンダリング");
        // Five passes record the frames and the sixth closes the range, since 38 + 7 = 45 is past
        // its end at 40.
        Pass(6);
        EXPECT_EQ(Playback().state, MOVIE_STOPPED) << name;
        // The rate is a whole number: 60 / 7 is cut to 8.
        EXPECT_THAT(Probe(folder / (std::string(name) + ".AVI"),
                          {"width", "height", "r_frame_rate", "nb_read_frames"}),
                    ElementsAre("640", "480", "8/1", "5"))
            << "frames 10, 17, 24, 31 and 38 at 60 / 7 a second";
    }
}

// Changes mode in the middle of a recording. The file must still be readable with the frames taken
// so far.
TEST_F(MovieMode, LeavingTheModeWhileRecordingCompletesTheFileAndStopsTheMusic) {
    Pick(0, 0);
    boxes->AnswerPath(folder.Put("music.mid", MidiNoteFile()));
    Click("BGM選択", "シーン");
    ChooseMenu({"レンダリング"});
    Rest();
    boxes->AnswerCompression();
    Click("ＡＶＩ 形式で保存する", "レンダリング");
    // Three passes record three frames, the number expected in the file. The interval is left as
    // the dialog sets it, which gives 5 frames a second.
    Pass(3);
    EXPECT_TRUE(IsMediaClipPlaying());
    // Changing the mode asks a question first, so its answer is queued before the click.
    boxes->AnswerYes();
    Click("プレビュー", "編集モード");
    EXPECT_FALSE(IsMediaClipPlaying());
    EXPECT_THAT(Probe(folder / "レンダリング.AVI", {"r_frame_rate", "nb_read_frames"}),
                ElementsAre("5/1", "3"));
}

// Gives only the key at frame 20 a sound, and listens just before and just after that frame.
TEST_F(MovieMode, ASoundKeySoundsAtItsFrame) {
    Loudspeaker speaker;
    Add("効果音 追加");
    Pick(2, 20);
    Click(CREATE_KEY, kTimeline);
    PickRow(SOUNDS, 1, "効果音");
    boxes->AnswerPath(folder.Put("tone.wav", ToneFile(1500, 0.3)));
    Click("効果音( WAV )", "効果音");
    Click("決定", "効果音");
    // The key at 20 is the item's second, as the item was added with one at frame 0.
    ASSERT_EQ(Movie().items[2].keys.at(1).number, 1);

    Pick(2, 0);
    Click(PLAY, kTimeline);
    // The first pass shows frame 0, so 20 passes end on frame 19, the last one before the key. The
    // single pass further down reaches 20.
    Pass(20);
    EXPECT_FALSE(HoldsTone(speaker.Listen(0.3), 1500)) << "before its frame";
    Pass();
    EXPECT_TRUE(speaker.AwaitTone(1500));
}

// Listens for the music's note at the start of play and again after the range has gone round.
TEST_F(MovieMode, TheMusicPlaysWithTheMovieAndStartsAgainWhenTheMovieDoes) {
    Loudspeaker speaker;
    Pick(0, 0);
    boxes->AnswerPath(folder.Put("music.mid", MidiNoteFile()));
    Click("BGM選択", "シーン");
    SetRange(0, 30);
    Click(PLAY, kTimeline);
    ASSERT_TRUE(speaker.AwaitTone(kMidiNoteHertz));
    // Waits for the first note to die away. Otherwise the tone heard after the loop might be the
    // same note still sounding, not the music starting again.
    while (HoldsTone(speaker.Listen(0.1), kMidiNoteHertz))
        continue;
    Pass(31);
    EXPECT_EQ(Playback().frame, 0) << "round again";
    EXPECT_TRUE(speaker.AwaitTone(kMidiNoteHertz)) << "and the music with it";
    Click(STOP, kTimeline);
    speaker.Skip();
    EXPECT_FALSE(HoldsTone(speaker.Listen(0.6), kMidiNoteHertz));
}

TEST_F(MovieMode, TheTimelineMousePicksAndMovesKeysAndTheLengthStaysWithinTheTables) {
    // Rows are 25 pixels high from y = 28, and 12 more is about the middle of one. For frame 20,
    // 20 * 10 / 4 + 1 is 51 pixels past the names. Multiplying first matters, as 10 / 4 alone
    // would be cut to 2.
    const auto at = [](int row, int frame) {
        return Point{kMovieNamesX + frame * 10 / 4 + 1, 28 + row * 25 + 12};
    };
    const auto middleDrag = [&](Point from, int dx) {
        PressMouse(MouseButton::MIDDLE, from, kTimeline);
        MoveMouse({from.x + dx, from.y}, kTimeline);
        ReleaseMouse(MouseButton::MIDDLE, {from.x + dx, from.y}, kTimeline);
        Rest();
    };
    // Reads the movie afresh on each call, so it can be asked again after every drag.
    const auto cameraFrames = [&] {
        std::vector<int> frames;
        for (const MovieKey& key : Movie().items[1].keys)
            frames.push_back(key.frame);
        return frames;
    };
    Pick(1, 20);
    Click(CREATE_KEY, kTimeline);
    middleDrag(at(1, 20), 30);
    EXPECT_THAT(cameraFrames(), ElementsAre(0, 30)) << "30 pixels at zoom 4 are 10 frames";
    EXPECT_EQ(Playback().frame, 30);
    Pick(1, 0);
    middleDrag(at(1, 0), 12);
    EXPECT_THAT(cameraFrames(), ElementsAre(0, 4, 30)) << "the first key stays, and a copy moves";

    ClickMouse(MouseButton::LEFT, {kMovieNamesX / 2, 28 + 12}, kTimeline);
    Rest();
    EXPECT_EQ(Context().layer, 0) << "a click on a name picks its item";
    EXPECT_EQ(Playback().frame, 0);
    // Row 1, the camera, 50 pixels past the names: 50 * 4 / 10 is frame 20.
    ClickMouse(MouseButton::LEFT, {kMovieNamesX + 50, 28 + 25 + 12}, kTimeline);
    Rest();
    EXPECT_EQ(Context().layer, 1);
    EXPECT_EQ(Playback().frame, 20);

    // A typed length is held between 1 and kMaxMovieLength, and the end of the play range follows
    // it. The shortest comes first, so that it pulls in the current frame, which is 20 at this
    // point.
    for (const auto& [typed, length] : {std::pair{"0", 1}, {"20000", kMaxMovieLength}, {"90", 90}}) {
        Type(LENGTH, typed, kTimeline);
        Click(APPLY_LENGTH, kTimeline);
        Rest();
        EXPECT_EQ(Movie().length, length) << typed;
        EXPECT_EQ(Playback().rangeEnd, length) << typed;
        EXPECT_EQ(Text(RANGE_END, kTimeline), std::to_string(length)) << typed;
        EXPECT_LT(Playback().rangeStart, length) << typed;
    }
    // The current frame may equal the length, though play stops before it. Longer lengths do not
    // bring the old frame back.
    EXPECT_EQ(Playback().frame, 1) << "the frame stays within the shortest length";

    // The steps run on from frame 1, with camera keys at 0, 4 and 30. The key at 30 is still there
    // after the length was 1 for a while. The last step shows that going back from 0 stays at 0.
    for (const auto& [button, frame] : {std::pair{NEXT_KEY, 4},
                                        {NEXT_KEY, 30},
                                        {NEXT, 31},
                                        {PREVIOUS_KEY, 30},
                                        {PREVIOUS, 29},
                                        {LAST, 90},
                                        {FIRST, 0},
                                        {PREVIOUS, 0}}) {
        Click(button, kTimeline);
        EXPECT_EQ(Playback().frame, frame);
    }
}

// Opens a written movie whose item turns off the curve for movement alone, so the two captions
// must differ.
TEST_F(MovieMode, TheToolDialogShowsTheCurvesOfAModelItem) {
    folder.Put("square.QZP", *WriteQzp(SquareModel({}, 4)));
    MovieDocument movie;
    // The item comes after the scene and the camera, so it is picked below as number 2.
    movie.items.push_back({.kind = MOVIE_ITEM_QZP, .curves = {.move = false}, .fileName = "square.QZP"});
    FileMenu("読み込み ( QZV ) ムービーファイル", folder.Put("curves.QZV", *WriteQzv(movie)));
    Pick(2, 0);
    EXPECT_EQ(Text(MovieToolControl::MOVE_CURVE, "ムービー"), kMoveLine);
    EXPECT_EQ(Text(MovieToolControl::ROTATION_CURVE, "ムービー"), kRotationCurve);
    EXPECT_FALSE(IsEnabled(MovieToolControl::MOVE_CURVE, "ムービー"));
}

// Each item's dialog opens at the top right of the view, as the first one did, and alone.
TEST_F(MovieMode, TheCurrentItemsDialogAloneStandsAtTheTopRight) {
    // Taken before anything is added, while the scene's dialog is the one in view. The others are
    // measured against its place.
    const Rect scene = Frame("シーン");
    for (const auto& [caption, dialog] : {std::pair{"２Ｄイメージ 追加", "２Ｄイメージ"},
                                          {"３Ｄモデル QZP 追加", "３Ｄモデル( QZP )"},
                                          {"メッセージ 追加", "メッセージ"}}) {
        Add(caption);
        const Rect shown = Frame(dialog);
        EXPECT_EQ(shown.y, scene.y) << dialog;
        // Right edges are compared rather than left ones, because the dialogs may differ in width.
        EXPECT_EQ(shown.x + shown.width, scene.x + scene.width) << dialog;
    }
    Pick(1, 0);
    EXPECT_TRUE(IsOpen("カメラ"));
    EXPECT_EQ(Frame("カメラ").y, scene.y);
    for (const char* other : {"シーン", "２Ｄイメージ", "３Ｄモデル( QZP )", "メッセージ"})
        EXPECT_FALSE(IsOpen(other)) << other;

    // The render window leaves the item's values in sight.
    ChooseMenu({"レンダリング"});
    const Rect render = Frame("レンダリング");
    const Rect camera = Frame("カメラ");
    // Either is enough to keep the two windows apart: the render window starts below the camera's
    // dialog or ends to the left of it.
    EXPECT_TRUE(render.y >= camera.y + camera.height || render.x + render.width <= camera.x);
}

TEST_F(MovieMode, RefusesAnEighteenthItemAndAQzaItemWithoutAnObjectSlot) {
    // Six sounds fill places 2 to 7, so the QZA item would be number 8, and it is refused although
    // the movie has room for other kinds.
    for (int item = 2; item < 8; ++item)
        Add("効果音 追加");
    boxes->AnswerOk();
    Add("２Ｄモデル QZA 追加");
    EXPECT_THAT(boxes->TakeMessages(), ElementsAre(kNoObject2DSlot));
    // The refused item has taken no place, so the count goes on from 8 and fills the movie
    // exactly.
    for (int item = 8; item < kMaxMovieItems; ++item)
        Add("メッセージ 追加");
    boxes->AnswerOk();
    Add("２Ｄイメージ 追加");
    EXPECT_THAT(boxes->TakeMessages(), ElementsAre(kMovieIsFull));
    EXPECT_EQ(CountOf(Movie().items), kMaxMovieItems);
    // The last item that was added stays current after the refusal.
    EXPECT_EQ(Context().layer, kMaxMovieItems - 1);
}

// A range that ends where it starts, or before, plays its start frame alone; none ends the program.
TEST_F(MovieMode, EveryRangePlaysWithAndWithoutTheLoopAndTheChain) {
    MovieDocument first;
    first.length = 60;
    first.hasNextMovie = true;
    first.nextMovieName = "next.QZV";
    MovieDocument next;
    next.length = 10;
    folder.Put("next.QZV", *WriteQzv(next));
    const Path firstPath = folder.Put("first.QZV", *WriteQzv(first));
    // Frame 7 is not a start frame in any case below, so finding it again means that it was
    // restored. It also lies within the 10 frames of the next movie, where the chained cases stop.
    constexpr int kPicked = 7;
    struct Case {
        int start, end;
        int shown;   // The frame that play starts at.
        int frames;  // How many it shows before the end.
    };
    // The first movie has 60 frames. A start of 70 is held to 59, the last frame, and an end of
    // 1000 to 60, which leaves 55 to 59, five frames. With 50 to 20 the start wins and frame 50 is
    // shown alone.
    for (const Case range :
         {Case{5, 5, 5, 1}, {50, 20, 50, 1}, {0, 1, 0, 1}, {70, 90, 59, 1}, {55, 1000, 55, 5}}) {
        for (const bool loop : {false, true}) {
            for (const bool chain : {false, true}) {
                const std::string what =
                    Format("%d to %d, loop %d, chain %d", range.start, range.end, loop, chain);
                // Reopened for each combination, because a chained round ends with the next movie
                // loaded.
                FileMenu("読み込み ( QZV ) ムービーファイル", firstPath);
                Rest();
                // A click flips the box, and its state is left over from the round before, so it
                // is clicked only when it differs from what is wanted.
                if (IsChecked(LOOP, kTimeline) != loop)
                    Click(LOOP, kTimeline);
                if (IsChecked(CHAIN, kTimeline) != chain)
                    Click(CHAIN, kTimeline);
                Pick(1, kPicked);
                SetRange(range.start, range.end);
                Click(PLAY, kTimeline);
                Pass();
                ASSERT_EQ(Playback().state, MOVIE_PLAYING) << what;
                EXPECT_EQ(Playback().frame, range.shown) << what;
                Pass(range.frames);
                // The chain is looked at before the loop, since with both on the movie goes on to
                // the next one instead of round again.
                if (chain) {
                    EXPECT_EQ(Movie().name, "next.QZV") << what;
                    EXPECT_EQ(Playback().frame, 0) << what;
                } else if (loop) {
                    EXPECT_EQ(Playback().state, MOVIE_PLAYING) << what;
                    EXPECT_EQ(Playback().frame, range.shown) << what << ": round again";
                } else {
                    EXPECT_EQ(Playback().state, MOVIE_STOPPED) << what;
                }
                // In the plain case the movie has already stopped by itself, and a second stop
                // must leave the restored frame alone.
                Click(STOP, kTimeline);
                EXPECT_EQ(Playback().state, MOVIE_STOPPED) << what;
                EXPECT_EQ(Playback().frame, kPicked) << what << ": the frame that was shown before";
            }
        }
    }
}

// The music and the sounds are kept by their way from the data folder, and only a file elsewhere by its whole
// path; a movie that names a whole path still finds the file.
TEST_F(MovieMode, TheMovieKeepsNoUsersFolderForFilesInTheDataFolder) {
    Add("効果音 追加");
    PickRow(SOUNDS, 1, "効果音");
    boxes->AnswerPath(folder.Put("Data/効果音/tone.wav", ToneFile(440, 0.1)));
    Click("効果音( WAV )", "効果音");
    // A second slot of the same item holds the file outside the data folder, so both ways of
    // storing a path end up in one saved movie.
    PickRow(SOUNDS, 2, "効果音");
    const Path outside = folder.Put("elsewhere/beep.wav", ToneFile(880, 0.1));
    boxes->AnswerPath(outside);
    Click("効果音( WAV )", "効果音");
    Pick(0, 0);
    boxes->AnswerPath(folder.Put("Data/BGM/title.mid", MidiNoteFile()));
    Click("BGM選択", "シーン");
    EXPECT_EQ(Text(BGM, "シーン"), "BGM : BGM\\title.mid");
    EXPECT_EQ(Movie().bgmPath, "BGM\\title.mid");
    EXPECT_EQ(Movie().sounds.at(1).path, "効果音\\tone.wav");
    EXPECT_EQ(Movie().sounds.at(2).path, outside.string());

    FileMenu("　保存　  ( QZV )", folder / "saved.QZV");
    const std::string stored(AsText(*ReadFile(folder / "saved.QZV")));
    // The outside path begins with the test folder's own path. If the first mention of that folder
    // is where the outside path stands, and none follows it, no other file was stored by its whole
    // path.
    const size_t whole = stored.find(folder.Root().string());
    EXPECT_EQ(whole, stored.find(outside.string())) << "the one whole path is that of the file outside";
    EXPECT_EQ(stored.find(folder.Root().string(), whole + 1), std::string::npos);
    // Empties the slots by hand, so that the sounds found below can only have been loaded by
    // reopening the movie.
    ReleaseSoundSlots();
    FileMenu("読み込み ( QZV ) ムービーファイル", folder / "saved.QZV");
    Rest();
    EXPECT_THAT(boxes->TakeMessages(), testing::IsEmpty());
    EXPECT_NE(Rendering().sounds.slots[1], nullptr);
    EXPECT_NE(Rendering().sounds.slots[2], nullptr) << "by its whole path";
    Click(PLAY, kTimeline);
    EXPECT_TRUE(IsMediaClipPlaying());
    Click(STOP, kTimeline);
}

// A picture in the data folder has the same name as the one that was picked.
TEST_F(MovieMode, AnItemOpensTheFileOfItsOwnFolderAndNotANamesake) {
    const Path namesake = PutImage("Data/a.png", {0, 0, 255});
    const Path picked = PutImage("Data/mv/a.png", {255, 0, 0});
    Add("２Ｄイメージ 追加");
    Bind("イメージファイル", "２Ｄイメージ", picked);
    // The movie is saved beside the red picture, not beside the blue one in the data folder, so
    // its own folder has to be searched first.
    FileMenu("　保存　  ( QZV )", folder / "Data/mv/pick.QZV");
    ChooseMenu({"ファイル", "新規作成"});
    Rest();
    FileMenu("読み込み ( QZV ) ムービーファイル", folder / "Data/mv/pick.QZV");
    Rest();
    EXPECT_THAT(boxes->TakeMessages(), testing::IsEmpty());
    const ImageHandle& image = ImageHandles()[2];
    ASSERT_TRUE(image.loaded);
    // The handle gives the slot that holds the picture. Comparing the files themselves rather than
    // their paths lets the stored path be spelled in another way.
    EXPECT_TRUE(std::filesystem::equivalent(Rendering().imageSlots[image.slot].image.file, picked))
        << "not " << namesake;
}

// The recording is named as the picture of one frame is, and a failure names that file.
TEST_F(MovieMode, TheRecordingIsNamedWithItsExtensionAsTyped) {
    // Two frames are fewer than the default interval, so one frame is recorded and three passes
    // are enough to finish.
    SetRange(0, 2);
    ChooseMenu({"レンダリング"});
    Rest();
    // The folder named here does not exist, so the recording cannot be written. The message is
    // expected to give the file's name without its folder.
    Type(MovieRenderControl::FILE_NAME, "missing/clip", "レンダリング");
    boxes->AnswerCompression();
    boxes->AnswerOk();
    Click("ＡＶＩ 形式で保存する", "レンダリング");
    Pass(3);
    EXPECT_THAT(boxes->TakeMessages(), ElementsAre("clip.AVI を保存することができませんでした。"));
    EXPECT_EQ(Playback().state, MOVIE_STOPPED);

    // Recording again straight after the failure also shows that the failed attempt has not
    // blocked the next one.
    Type(MovieRenderControl::FILE_NAME, "clip", "レンダリング");
    boxes->AnswerCompression();
    Click("ＡＶＩ 形式で保存する", "レンダリング");
    Pass(3);
    EXPECT_EQ(Playback().state, MOVIE_STOPPED);
    // These two checks can hold together only on a file system that tells upper case from lower
    // case.
    EXPECT_TRUE(std::filesystem::exists(folder / "clip.AVI"));
    EXPECT_FALSE(std::filesystem::exists(folder / "clip.avi"));
}

}  // namespace
}  // namespace qz
