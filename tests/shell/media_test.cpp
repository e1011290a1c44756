/*
 * Plays sounds, music and video and records the screen, then checks what is heard, seen and
 * written. Sound is judged by the tones that Loudspeaker picks up, video by pixels against the
 * view before the clip, and recordings by reading the finished file back. The answers for the
 * compression dialog and for messages are queued before the call that asks for them. A recording
 * gains one frame for each pass.
 */
#include "app/command_table.h"
#include "base/files.h"
#include "model/formats/qzm.h"
#include "platform/media/image_files.h"
#include "render/clip.h"
#include "render/render_state.h"
#include "shell/recording.h"
#include "shell/views.h"
#include "support/full_disk.h"
#include "support/loudspeaker.h"
#include "support/pixels.h"
#include "support/sample_models.h"
#include "support/sample_sounds.h"
#include "support/scenario/scenario.h"
#include "support/video_files.h"

namespace qz {
namespace {

using namespace std::chrono_literals;
using testing::ElementsAre;

using Media = Scenario;

TEST_F(Media, SoundsPlayFromTheirSlotsAndMusicLoops) {
    Loudspeaker speaker;
    ASSERT_TRUE(LoadSoundSlot(99, folder.Put("a.wav", ToneFile(1500, 0.2))));
    EXPECT_FALSE(LoadSoundSlot(100, folder / "a.wav"));
    // A load that fails keeps the slot's earlier sound, which is then played from slot 99. That
    // slot is the last one: 100 is refused both for loading and for playing.
    EXPECT_FALSE(LoadSoundSlot(99, folder.Put("b.wav", "RIFF")));
    EXPECT_FALSE(PlaySoundSlot(-1) || PlaySoundSlot(0) || PlaySoundSlot(100));
    EXPECT_TRUE(PlaySoundSlot(99));
    // The slots are released right after the sound starts, and it must be heard all the same.
    ReleaseSoundSlots();
    EXPECT_TRUE(speaker.AwaitTone(1500));

    ASSERT_TRUE(PlayMediaClip(folder.Put("a.mid", MidiNoteFile()), true));
    for (int round = 0; round < 2; ++round) {
        EXPECT_TRUE(speaker.AwaitTone(kMidiNoteHertz)) << round;
        // Waits until the note has died away, so that the second round can only be met by a new
        // note and not by the rest of the first.
        while (HoldsTone(speaker.Listen(0.1), kMidiNoteHertz))
            continue;
        ui::Sleep(500ms);
        Pass();
    }
    // Even a clip that is refused ends the music that was playing.
    EXPECT_FALSE(PlayMediaClip(folder / "b.wav", true));
    speaker.Skip();
    EXPECT_FALSE(HoldsTone(speaker.Listen(0.5), kMidiNoteHertz));

    // Nothing is drawn and no input comes, so only the clip wakes these turns; the one in which it ends
    // sleeps until its limit. A turn that slept until its limit took all of it, and one that the clip woke
    // takes far less however busy the machine is.
    constexpr auto kLimit = 5s;
    ASSERT_TRUE(PlayMediaClip(folder / "a.wav", false));
    while (IsMediaClipPlaying()) {
        ui::Sleep(50ms);
        const auto start = std::chrono::steady_clock::now();
        program->Step(kLimit);
        if (IsMediaClipPlaying()) {
            EXPECT_LT(std::chrono::steady_clock::now() - start, kLimit);
        }
    }
}

TEST_F(Media, AModelsSoundsComeWithItsMotionListAndGoWithIt) {
    PolyModel model;
    // These land in entries 1 and 2, and the missing file must not shift the one after it. The
    // sound is found beside the motion list although its name differs in case.
    model.sounds.insert(model.sounds.end(), {"missing.wav", "step.wav"});
    folder.Put("motions/STEP.WAV", ToneFile(1000, 0.01));
    FileCommand(Command::OPEN_QZM, folder.Put("motions/a.QZM", *WriteQzm(model)));
    const SoundSystem& sounds = Rendering().sounds;
    EXPECT_TRUE(sounds.modelSlots[0][2] && !sounds.modelSlots[0][1]);
    Open(SquareModel({}, 2));
    EXPECT_FALSE(sounds.modelSlots[0][2]);
    EXPECT_FALSE(sounds.mixer) << "nothing has needed the device yet";
}

TEST_F(Media, AVideoCoversTheViewUntilItEnds) {
    const Image before = Look();
    const auto shown = [&](int percent) {
        Settle();
        return ScreenPixels().At(before.size.width - 9, before.size.height * percent / 100);
    };
    ASSERT_TRUE(PlayMediaClip(MakeClip(folder / "a.avi"), false));
    Pass();
    EXPECT_THAT(shown(15), IsColor(0, 255, 0));
    EXPECT_THAT(shown(90), IsColor(255, 0, 0));
    // After 41 passes the lower part has gone from red to blue, and after 86 the clip has ended.
    // Repeated, it is back at red after 85.
    Pass(40);
    EXPECT_THAT(shown(90), IsColor(0, 0, 255));
    Pass(45);
    EXPECT_FALSE(IsMediaClipPlaying());
    EXPECT_TRUE(Look() == before);

    ASSERT_TRUE(PlayMediaClip(folder / "a.avi", true));
    Pass(85);
    EXPECT_THAT(shown(90), IsColor(255, 0, 0));
    // The list names the music first, but that file doesn't exist yet, so the video after it is
    // played. Once a.mp3 is there, it is chosen and the view stays uncovered.
    ASSERT_TRUE(PlayMediaClip(folder.Put("a.asx", "<ref href='a.mp3'/><ref href='a.avi'/>"), false));
    EXPECT_TRUE(IsVideoClipPlaying());
    MakeClip(folder / "a.mp3");
    ASSERT_TRUE(PlayMediaClip(folder / "a.asx", false));
    EXPECT_TRUE(Look() == before) << "a list of music has nothing to cover the view with";
}

TEST_F(Media, EachPassAddsAWholeFrameAndQuittingCompletesTheFile) {
    Open(SquareModel({}, 2));
    // The window is smaller than the 640 by 480 picture, so a still or a recording taken from the
    // window would be cut. The square has to span x 320, the middle of the full width.
    Resize({400, 344});
    Rest();
    ASSERT_TRUE(SaveLogicalScreen("a.BMP"));
    const Image still = *media::DecodeImage(*ReadFile(folder / "a.BMP"));
    const Rect square = DrawnArea(still, still.At(0, 0));
    EXPECT_TRUE(square.x < 320 && square.x + square.width > 320);

    boxes->AnswerCompression();
    ASSERT_TRUE(StartAviRecording("a.AVI", 30));
    Pass(2);
    ASSERT_TRUE(PlayMediaClip(MakeClip(folder / "clip.avi"), true));
    // Gives the third frame something to differ by; the first two must equal the still.
    CurrentPolyModel()->visible = false;
    Pass();
    boxes->AnswerYes();
    // StopAviRecording is never called here, so quitting itself has to finish the file with its
    // three frames.
    Close();
    EXPECT_FALSE(IsMediaClipPlaying());

    EXPECT_THAT(Probe(folder / "a.AVI", {"width", "height", "r_frame_rate", "TAG:title"}),
                ElementsAre("640", "480", "30/1", "Quazibo AVI"));
    const std::vector<Image> frames = FramesOf(folder / "a.AVI");
    ASSERT_EQ(frames.size(), 3u);
    EXPECT_TRUE(frames[0] == still && frames[1] == still && frames[2] != still);
}

TEST_F(Media, ACancelledOrFailedRecordingLeavesTheOlderFile) {
    const Path path = folder.Put("a.AVI", "old");
    const Image before = Look();
    boxes->Cancel();
    EXPECT_FALSE(StartAviRecording("a.AVI", 60));
    boxes->AnswerCompression();
    boxes->AnswerOk();
    EXPECT_FALSE(StartAviRecording("nowhere/b.AVI", 60));

    boxes->AnswerCompression();
    ASSERT_TRUE(StartAviRecording("a.AVI", 60));
    {
        // Starting has succeeded, so the disk fills up while frames are being added. The block
        // ends the shortage before the next recording, which needs the room.
        const FullDisk disk(8 << 20);
        boxes->AnswerOk();
        Pass(12);
    }
    EXPECT_FALSE(IsRecordingAvi());
    EXPECT_THAT(boxes->TakeMessages(), ElementsAre("b.AVI を保存することができませんでした。",
                                                   "a.AVI を保存することができませんでした。"));
    // The older file is whole after a failure in the middle, so frames can't have gone straight
    // into it.
    EXPECT_EQ(AsText(*ReadFile(path)), "old");
    EXPECT_TRUE(Look() == before);

    boxes->AnswerCompression({media::Compressor::MPEG4});
    ASSERT_TRUE(StartAviRecording("a.AVI", 60));
    Pass(2);
    // A recording that is stopped in order does replace the older file, with two frames for two
    // passes.
    StopAviRecording();
    EXPECT_THAT(Probe(path, {"codec_name", "nb_read_frames"}), ElementsAre("mpeg4", "2"));
}

}  // namespace
}  // namespace qz
