/*
 * Turns a part key into the texts of its edit fields, then reads edited texts back over the same
 * key; untouched texts must give an equal key.
 */
#include "editor2d/object/part_key_fields.h"

#include <gmock/gmock.h>

namespace qz {
namespace {

TEST(PartKeyFields, NumbersAreTypedInAndColoursOnlyWhenWholeAndWithinAByte) {
    const PartState2D key{.visible = false, .image = 3, .color = {10, 20, 30, 40}};
    PartKeyTexts texts = TextsOfPartKey(key);
    EXPECT_EQ(texts.x, "0");
    EXPECT_EQ(texts.scaleX, "1.000");
    EXPECT_EQ(texts.color[3], "40");
    EXPECT_EQ(TypeIntoPartKey(key, texts), key);

    // Numbers are taken as typed, and "abc" gives a scale of 0. For colours 300 is held to 255,
    // while "-5" and "7x" leave the key's 20 and 30.
    texts = {.x = "12.9",
             .y = "-3",
             .rotation = "45.5",
             .scaleX = "2",
             .scaleY = "abc",
             .color = {"300", "-5", "7x", " 128 "}};
    const PartState2D typed = TypeIntoPartKey(key, texts);
    EXPECT_EQ(typed.transform, (Transform2D{{12.9f, -3.0f}, 45.5f, {2.0f, 0.0f}}));
    EXPECT_EQ(typed.color, (Rgba{255, 20, 30, 128}));
    EXPECT_FALSE(typed.visible);
    EXPECT_EQ(typed.image, 3);

    // The position is shown whole, as it can be dragged to fractions.
    EXPECT_EQ(TextsOfPartKey({.transform = {{-7.8f, 2.5f}}}).x, "-7");
}

}  // namespace
}  // namespace qz
