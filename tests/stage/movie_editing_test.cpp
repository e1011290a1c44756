/*
 * Checks the editing rules of a movie: keys within an item, items within the movie, the clamping
 * of typed values, and the search for media files. Most tests call the editing functions on
 * documents held in memory and compare the returned result as well as what is left in the item.
 * The media test builds a folder tree on disk and points the shared Folders() at it. Frames are in
 * ascending order in an item's keys, so tests address keys by index.
 */
#include <gmock/gmock.h>

#include "model/formats/qzv.h"
#include "shell/folders.h"
#include "shell/movie_files.h"
#include "stage/movie/movie_items.h"
#include "stage/movie/movie_keys.h"
#include "support/temp_folder.h"

namespace qz {
namespace {

using testing::ElementsAre;

std::vector<int> FramesOf(const MovieItem& item) {
    std::vector<int> frames;
    for (const MovieKey& key : item.keys)
        frames.push_back(key.frame);
    return frames;
}

// Drops the keys that a new item comes with and appends the given ones as they stand, so callers
// must list frames in ascending order. Each x position equals its frame, which makes interpolated
// values tell where they were taken.
MovieItem ItemWithKeys(std::initializer_list<std::pair<int, int>> framesAndNumbers) {
    MovieItem item = NewMovieItem(MOVIE_ITEM_QZP);
    item.keys.clear();
    for (const auto& [frame, number] : framesAndNumbers)
        item.keys.push_back({frame, number, {.position = {static_cast<float>(frame), 0.0f, 0.0f}}});
    return item;
}

TEST(MovieKeys, ANewKeyTakesWhatTheItemShowsAndTheNumberOfTheKeyAfterIt) {
    MovieItem item = ItemWithKeys({{0, 3}, {20, 7}});
    EXPECT_EQ(CreateMovieKey(item, 10), KeyEdit::DONE);
    // A second key at the same frame is refused without changing the item.
    EXPECT_EQ(CreateMovieKey(item, 10), KeyEdit::UNCHANGED);
    EXPECT_EQ(CreateMovieKey(item, 30), KeyEdit::DONE);
    EXPECT_THAT(FramesOf(item), ElementsAre(0, 10, 20, 30));
    // The key at 10 takes number 7 from the one at 20; the key at 30 has none after it and gets 0.
    EXPECT_EQ(item.keys[1].number, 7);
    EXPECT_EQ(item.keys[3].number, 0);
    // Compared with a fresh item, since the edited one now has a key at frame 10 and would only
    // give that back.
    EXPECT_EQ(item.keys[1].value, InterpolateMovieItem(ItemWithKeys({{0, 3}, {20, 7}}), 10));
}

TEST(MovieKeys, ANewKeyWhereTheCurveSwingsPastItsKeysKeepsColoursThatAFileHolds) {
    MovieItem item = ItemWithKeys({{0, 0}, {10, 0}, {20, 0}, {30, 0}});
    // Two white keys between two default ones make the curve rise above 255 between frames 10 and
    // 20.
    for (const int key : {1, 2})
        item.keys[key].value.color = {255, 255, 255, 255};
    int swing = 11;
    // Looks for the first frame that overshoots instead of fixing one, so the test does not depend
    // on the curve's exact shape.
    while (swing < 20 && InterpolateMovieItem(item, swing).color.r <= 255.0f)
        ++swing;
    ASSERT_LT(swing, 20) << "the curve stays within its keys, and shows nothing";

    ASSERT_EQ(CreateMovieKey(item, swing), KeyEdit::DONE);
    // The new key lies between frames 10 and 20, hence index 2. Its colour is cut to 255, and so
    // comes back from the file unchanged.
    EXPECT_EQ(item.keys[2].value.color, (Color{255, 255, 255, 255}));
    MovieDocument movie;
    movie.items = {item};
    EXPECT_EQ(ReadQzv(*WriteQzv(movie))->items.at(0).keys, item.keys);
}

TEST(MovieKeys, AnItemHoldsSixteenKeysAndKeepsTheOneAtFrameZero) {
    MovieItem item = ItemWithKeys({{0, 0}});
    // Adds 15 keys, at frames 10 to 150, to the one at 0.
    for (int frame = 1; frame < kMaxMovieKeys; ++frame)
        ASSERT_EQ(CreateMovieKey(item, frame * 10), KeyEdit::DONE);
    // Frame 5 is free, so the refusal can only come from the count.
    EXPECT_EQ(CreateMovieKey(item, 5), KeyEdit::FULL);
    EXPECT_EQ(PasteMovieKey(item, 5, {}), KeyEdit::FULL);
    EXPECT_EQ(CountOf(item.keys), kMaxMovieKeys);

    EXPECT_FALSE(DeleteMovieKey(item, 0));
    // Nothing lies at frame 5, so there is nothing to delete; at frame 0 a key does lie, but it
    // has to stay.
    EXPECT_FALSE(DeleteMovieKey(item, 5));
    EXPECT_TRUE(DeleteMovieKey(item, 10));
    EXPECT_EQ(CountOf(item.keys), kMaxMovieKeys - 1);
}

TEST(MovieKeys, NeighboursAndDrags) {
    MovieItem item = ItemWithKeys({{0, 1}, {20, 2}, {40, 3}});
    // A frame without a neighbour on one side returns itself: 0 has no previous key, and 40 and 99
    // have no next one. Between keys, as at 25, the answers are the keys on either side.
    for (const auto& [frame, previous, next] :
         {std::tuple{0, 0, 20}, {20, 0, 40}, {25, 20, 40}, {40, 20, 40}, {99, 40, 99}}) {
        EXPECT_EQ(FindPrevMovieKeyFrame(item, frame), previous) << frame;
        EXPECT_EQ(FindNextMovieKeyFrame(item, frame), next) << frame;
    }

    MovieKey clipboard;
    EXPECT_EQ(DragMovieKey(item, 20, 5, clipboard), 25);
    // 25 + 15 is frame 40, which is taken, so the key stays at 25.
    EXPECT_EQ(DragMovieKey(item, 25, 15, clipboard), std::nullopt) << "a key lies there";
    EXPECT_EQ(DragMovieKey(item, 30, 1, clipboard), std::nullopt) << "no key to drag";
    EXPECT_EQ(DragMovieKey(item, 0, 3, clipboard), 3) << "the first key leaves a copy";
    EXPECT_THAT(FramesOf(item), ElementsAre(0, 3, 25, 40));
    // A dragged key keeps its number: 2 went from frame 20 to 25, and the copy at 3 has the 1 of
    // the first key.
    EXPECT_EQ(item.keys[2].number, 2);
    EXPECT_EQ(item.keys[1].number, 1);
}

TEST(MovieItems, TheMovieHoldsSeventeenItemsAndQzaItemsOnlyWhereAnObjectSlotIs) {
    MovieDocument movie;
    // The first added item gets index 2, so a new movie already has two.
    EXPECT_EQ(std::get<int>(AddMovieItem(movie, MOVIE_ITEM_IMAGE)), 2);
    const MovieChannels image = movie.items[2].keys[0].value;
    EXPECT_EQ(image.position, (Vec3{320.0f, 240.0f, 0.0f}));
    EXPECT_EQ(image.color, Color{});
    EXPECT_EQ(movie.items[2].keys[0].frame, 0);
    // Five QZA items bring the count to eight, and a sixth is refused although the movie still has
    // room for nine others.
    while (CountOf(movie.items) < 8)
        AddMovieItem(movie, MOVIE_ITEM_QZA);
    EXPECT_EQ(std::get<AddRefusal>(AddMovieItem(movie, MOVIE_ITEM_QZA)), AddRefusal::NO_OBJECT_2D_SLOT);
    while (CountOf(movie.items) < kMaxMovieItems)
        AddMovieItem(movie, MOVIE_ITEM_QZP);
    // With 17 items the refusal is about the movie as a whole, whatever the kind of item.
    EXPECT_EQ(std::get<AddRefusal>(AddMovieItem(movie, MOVIE_ITEM_SOUND)), AddRefusal::MOVIE_IS_FULL);
    EXPECT_EQ(CountOf(movie.items), kMaxMovieItems);
    EXPECT_EQ(movie.items[16].keys[0].value.scale, kUnitScale);
}

TEST(MovieItems, LengthsIntervalsFramesAndRangesStayWithinTheTables) {
    MovieDocument movie;
    movie.length = 100;
    // Lengths and intervals both start at 1, but an interval ends at 60: 61 is a valid length and
    // is cut as an interval.
    for (const auto& [given, length, interval] :
         {std::tuple{0, 1, 1}, {-5, 1, 1}, {7, 7, 7}, {61, 61, 60}, {20000, kMaxMovieLength, 60}}) {
        EXPECT_EQ(ClampMovieLength(given), length) << given;
        EXPECT_EQ(ClampDrawInterval(given), interval) << given;
    }
    EXPECT_EQ(ClampMovieFrame(movie, -1), 0);
    // The frame may equal the length, so 100 is the last one allowed.
    EXPECT_EQ(ClampMovieFrame(movie, 150), 100);
    // Start and end are clamped separately, the start to 0 through 99 and the end to 1 through
    // 100. So (200, 0) becomes (99, 1); the two are not swapped.
    for (const auto& [start, end, clampedStart, clampedEnd] :
         {std::tuple{0, 100, 0, 100}, {200, 0, 99, 1}, {-3, 500, 0, 100}}) {
        const PlayRange range = ClampPlayRange(movie, start, end);
        EXPECT_EQ(std::pair(range.start, range.end), std::pair(clampedStart, clampedEnd)) << start;
    }
    EXPECT_EQ(KeepCurrentItem(movie, 1), 1);
    EXPECT_EQ(KeepCurrentItem(movie, 9), 1) << "the last item that exists";

    // Reading skips a leading space, takes a sign and stops at the first character that is no
    // digit; text without a number gives nothing.
    for (const auto& [text, number] : {std::pair{" 12", std::optional(12)},
                                       {"+7x", 7},
                                       {"-3", -3},
                                       {"abc", std::nullopt},
                                       {"", std::nullopt}})
        EXPECT_EQ(ReadWholeNumber(text), number) << text;
}

// The data folder of the program is a module's state, which the test sets and leaves as it found it.
// A sound, the music and the next movie are found as stored before beside the movie; an item, whose name is
// a name in its own folder, is found beside the movie before the data folder's namesake.
TEST(MovieMedia, AFileIsFoundWhereItWasPickedThenAsStoredOrBesideTheMovieThenInTheData) {
    TempFolder folder;
    // Restored on the last line. The checks in between are all EXPECT, so a failed one does not
    // keep the test from getting there.
    const FolderState before = Folders();
    Folders().data = folder / "data";
    const Path picked = folder.Put("picked/a.wav", "p");
    folder.Put("movie/a.wav", "m");
    folder.Put("movie/b.wav", "m");
    folder.Put("data/b.wav", "d");
    folder.Put("data/c.wav", "d");
    folder.Put("data/sub/e.QZV", "d");
    const Path pickedNamesake = folder.Put("picked/f.wav", "p");
    folder.Put("data/f.wav", "d");
    const std::string pickedFolder = StoredFolderOf(picked.parent_path());
    // The folder is stored as a way from the data folder, with backslashes.
    EXPECT_EQ(pickedFolder, "..\\picked");
    const auto find = [&](std::string_view where, std::string_view stored) {
        return FindMovieFile(folder / "movie", where, stored);
    };
    // Upper and lower case do not matter, and the picked folder comes before the a.wav beside the
    // movie.
    EXPECT_EQ(find(pickedFolder, "A.WAV"), picked);
    EXPECT_EQ(find(pickedFolder, "f.wav"), pickedNamesake) << "not its namesake in the data folder";
    EXPECT_EQ(find("", "a.wav"), folder / "movie/a.wav");
    // Neither the picked folder nor the old path has the file, so only its name is left to look
    // for, first beside the movie.
    EXPECT_EQ(find(pickedFolder, "C:\\old\\place\\b.wav"), folder / "movie/b.wav");
    EXPECT_EQ(find("", "c.wav"), folder / "data/c.wav");
    EXPECT_EQ(find("", (folder / "picked/a.wav").string()), picked) << "a whole path";
    EXPECT_EQ(find("", "sub\\e.QZV"), folder / "data/sub/e.QZV") << "a way from the data folder";
    EXPECT_EQ(find("", "d.wav"), std::nullopt);
    EXPECT_EQ(find("", ""), std::nullopt);
    // The stored name is tried as a way from the data folder before the movie's own folder, so
    // data/b.wav wins here. The same name looked up for an item below gives the other file.
    EXPECT_EQ(find("", "b.wav"), folder / "data/b.wav") << "a sound's way from the data folder";

    const auto findItem = [&](std::string_view where, std::string_view name) {
        return FindMovieItemFile(folder / "movie", where, name);
    };
    EXPECT_EQ(findItem(pickedFolder, "f.wav"), pickedNamesake);
    EXPECT_EQ(findItem("", "b.wav"), folder / "movie/b.wav") << "not its namesake in the data folder";
    EXPECT_EQ(findItem("moved", "B.WAV"), folder / "movie/b.wav") << "a folder that is gone";
    EXPECT_EQ(findItem("", "c.wav"), folder / "data/c.wav");
    EXPECT_EQ(findItem("", "sub\\e.QZV"), folder / "data/sub/e.QZV") << "a way from the data folder";
    EXPECT_EQ(findItem("", "d.wav"), std::nullopt);
    EXPECT_EQ(findItem("", ""), std::nullopt);

    EXPECT_EQ(StoredFolderOf(folder / "data"), "");
    EXPECT_EQ(StoredFolderOf(folder / "data/sub"), "sub");
    // "..\picked\" and the 40 letters make 50 characters; such a folder is dropped whole, not cut
    // short.
    EXPECT_EQ(StoredFolderOf(folder / "picked" / std::string(40, 'x')), "") << "too long for the field";
    EXPECT_EQ(StoredMovieWayOf(folder / "data/sub/e.QZV", folder / "movie"), "sub\\e.QZV");
    EXPECT_EQ(StoredMovieWayOf(folder / "movie/f.QZV", folder / "movie"), "") << "beside the movie";
    EXPECT_EQ(StoredMovieWayOf(folder / "data/f.QZV", {}), "");
    Folders() = before;
}

}  // namespace
}  // namespace qz
