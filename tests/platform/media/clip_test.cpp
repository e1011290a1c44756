/*
 * Plays small media files through Clip and checks their sound, pictures and length against known
 * values. MakeClip writes a file into the test's folder, a Clip opens it with a Mixer, and
 * PlaysOnFor lets time pass and calls Advance, whose false result marks the end. Tests of sound
 * set up a Loudspeaker before their Mixer and listen through it; the others use a Mixer that finds
 * no audio driver. Damaged or indirect files must be refused or come to an end.
 */
#include "platform/media/clip.h"

#include <gmock/gmock.h>
#include <sys/stat.h>

#include "base/files.h"
#include "base/text.h"
#include "platform/media/midi.h"
#include "platform/media/playlist.h"
#include "platform/ui/clock.h"
#include "support/loudspeaker.h"
#include "support/sample_sounds.h"
#include "support/video_files.h"

namespace qz::media {
namespace {

using namespace std::literals;
using enum Clip::Use;

// Lets the time pass in small steps, or less of it if the clip ends.
bool PlaysOnFor(Clip& clip, ui::Duration time) {
    // Advance follows every step, so 440ms makes 22 calls, and an end inside a step shows at that
    // step's end.
    for (; time > 0ms; time -= 20ms) {
        ui::Sleep(20ms);
        if (!clip.Advance())
            return false;
    }
    return true;
}

class Clips : public testing::Test {
protected:
    // SDL has no driver named "none", so no device opens. The variable must be set before the
    // Mixer is built, as SDL reads it when audio starts.
    static Mixer MixerWithoutDevice() {
        setenv("SDL_AUDIODRIVER", "none", 1);
        return {};
    }

    TempFolder folder;
    ui::ManualClock clock;
};

TEST_F(Clips, EachFormatSoundsUntilItIsStopped) {
    Loudspeaker speaker;
    Mixer mixer;
    for (const char* name : {"a.avi", "a.mpg", "a.wmv", "a.mp3", "a.wav"}) {
        const Clip clip(MakeClip(folder / name), SOUND_ONLY, mixer);
        EXPECT_TRUE(speaker.AwaitTone(kClipToneHertz)) << name;
        EXPECT_TRUE(clip.Picture().pixels.empty()) << name;
        mixer.StopMusic();
        speaker.Skip();
    }
    // The unnamed Clip is destroyed at the end of this statement, and its tone must go with it.
    std::ignore = Clip(folder / "a.wav", SOUND_ONLY, mixer);
    speaker.Skip();
    EXPECT_FALSE(HoldsTone(speaker.Listen(0.1), kClipToneHertz));
}

TEST_F(Clips, PicturesAndTheEndFollowTheClockEvenWithoutADevice) {
    Mixer mixer = MixerWithoutDevice();
    for (const char* name : {"a.avi", "a.mpg", "a.wmv", "a.mp3"}) {
        SCOPED_TRACE(name);
        Clip clip(MakeClip(folder / name), WITH_PICTURE, mixer);
        // A reference, because Advance changes the picture and the checks below read it again.
        const Image& picture = clip.Picture();
        const bool isVideo = !HasExtension(name, "MP3");
        ASSERT_EQ(picture.size, (isVideo ? Size{64, 48} : Size{}));
        // The steps add up to 440, 600, 980 and 1120ms: the picture is red at the first, blue at
        // the second, the clip still plays at the third and is over by the fourth.
        EXPECT_TRUE(PlaysOnFor(clip, 440ms));
        EXPECT_TRUE(!isVideo || picture.At(32, 40).r > 240);
        EXPECT_TRUE(PlaysOnFor(clip, 160ms));
        EXPECT_TRUE(!isVideo || picture.At(32, 40).b > 240);
        EXPECT_TRUE(PlaysOnFor(clip, 380ms));
        EXPECT_FALSE(PlaysOnFor(clip, 140ms));
    }
    Clip music(folder.Put("a.mid", MidiNoteFile()), SOUND_ONLY, mixer);
    EXPECT_TRUE(PlaysOnFor(music, 480ms));
    EXPECT_FALSE(PlaysOnFor(music, 20ms));
}

TEST(Midi, TheLongestTrackAndEveryTempoMakeTheLength) {
    const ByteSpan file = AsBytes(
        "MThd\0\0\0\6\0\1\0\2\0\x64"                            // A hundred ticks to the beat.
        "MTrk\0\0\0\x0B\x64\xFF\x51\3\x0F\x42\x40\0\xFF\x2F\0"  // From the second beat on, a second each.
        "Xtra\0\0\0\1!"
        "MTrk\0\0\0\x14\0\xF0\2\x7E\xF7\0\xC0\1\0\x90\x45\x7F"
        "\x82\x2C\x45\0\0\xFF\x2F\0"sv);  // The note ends after three beats.
    // The first beat lasts MIDI's default of 500ms and the two after it 1000ms each: 500 + 2 *
    // 1000. The tempo stands in the first track but must also govern the note in the longer second
    // one.
    EXPECT_EQ(MidiLength(file), 2500ms);
}

TEST_F(Clips, AListPlaysItsFirstLocalEntry) {
    MakeClip(folder / "ソ&表.wmv");
    // Left empty, so a reader that goes past the right entry gets a clip without pixels and fails
    // the check.
    const Path last = folder.Put("lists/last.wmv", "");
    const std::string list =
        "<ASX version='3.0'><!-- <ref href='last.wmv'/> --><Entry><Ref href='http://127.0.0.1/a.wmv'/>"
        "<ref href='missing.wmv'/></Entry><ENTRY><REF\n HREF = \"../ソ&amp;表.WMV\" /></ENTRY>"
        "<entry><ref href='last.wmv'/></entry></ASX>";
    Mixer mixer = MixerWithoutDevice();
    // In CP932 the second byte of both ソ and 表 is a backslash, so the text must be decoded before
    // its paths are taken apart.
    for (const std::string& text : {list, *EncodeCp932(list)})
        EXPECT_FALSE(Clip(folder.Put("lists/a.asx", text), WITH_PICTURE, mixer).Picture().pixels.empty());
    EXPECT_EQ(FirstLocalEntry(AsBytes("<ref href='file://" + last.native() + "'/>"), "/"), last);
}

TEST_F(Clips, NothingButTheFileItselfIsOpened) {
    const Path good = MakeClip(folder / "good.mp3");
    // Opening a pipe that has no writer would block the test for good.
    ASSERT_EQ(mkfifo((folder / "pipe.mp3").c_str(), 0600), 0);
    const Path refused[] = {
        "",
        folder / "pipe.mp3",
        "concat:" + good.native(),
        folder.Put("script.avi", "ffconcat version 1.0\nfile good.mp3\n"),
        folder.Put("stream.m3u8", "#EXTM3U\n#EXT-X-TARGETDURATION:1\n#EXTINF:1,\ngood.mp3\n#EXT-X-ENDLIST\n"),
        folder.Put("itself.asx", "<asx><ref href='itself.asx'/></asx>"),
    };
    Mixer mixer = MixerWithoutDevice();
    for (const Path& path : refused)
        EXPECT_FALSE(Clip(path, WITH_PICTURE, mixer).Started()) << path;
}

TEST_F(Clips, ADamagedFileIsRefusedOrPlaysToAnEnd) {
    const Loudspeaker speaker;
    Mixer mixer;
    for (const char* name : {"a.avi", "a.mp3"}) {
        const Bytes good = *ReadFile(MakeClip(folder / name));
        // The step is a twelfth of the file, so a file under twelve bytes would make it 0 and the
        // loop endless. At place 0 the cut file is empty.
        for (size_t place = 0; place < good.size(); place += good.size() / 12) {
            Bytes scratched = good;
            std::fill_n(&scratched[place], std::min<size_t>(300, good.size() - place), 0xA5);
            for (const ByteSpan file : {ByteSpan(good).first(place), ByteSpan(scratched)}) {
                Clip clip(folder.Put(name, file), WITH_PICTURE, mixer);
                EXPECT_FALSE(PlaysOnFor(clip, 3s)) << name << " at " << place;
            }
        }
    }
    const Bytes music = MidiNoteFile();
    for (const size_t length : {size_t{4}, music.size() - 8})
        EXPECT_FALSE(Clip(folder.Put("a.mid", ByteSpan(music).first(length)), SOUND_ONLY, mixer).Started());
}

}  // namespace
}  // namespace qz::media
