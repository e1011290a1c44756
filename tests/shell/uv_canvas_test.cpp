/*
 * Paints the UV canvas into a 64 x 48 panel in memory and reads single pixels back, so scale, pan,
 * outline and marks are checked by colour. A Picture holds all that the painter is given; a test
 * changes its fields and calls Paint again, which starts from a new panel. The zoom test needs no
 * painting and works on the canvas state alone.
 */
#include "shell/uv_canvas.h"

#include "support/matchers.h"
#include "support/sample_models.h"

namespace qz {
namespace {

constexpr Rgba kBackdrop{0, 0, 72};
constexpr Rgba kRed{255, 0, 0};
constexpr Rgba kYellow{255, 255, 0};

Rgba Shade(int index) {
    return {static_cast<uint8_t>(10 * index), 200, 0};
}

// A row of texture pixels, each of its own shade.
Image TextureRow(int width) {
    Image image({width, 1});
    for (int x = 0; x < width; ++x)
        image.At(x, 0) = Shade(x);
    return image;
}

struct Picture {
    PolyModel model = WithTexture(SquareModel({}, 2), "texture.png");
    Image preview = TextureRow(8);
    UvCanvasState canvas;
    SelectionBuffers selection;

    // The texture record must agree with the preview's 8 x 1 pixels; a test that changes one has
    // to set the other.
    Picture() { model.textures[1].size = preview.size; }

    Image Paint() {
        PanelPainter painter({64, 48});
        PaintUvCanvas(painter, {model, 0, 1, preview, canvas, selection});
        return painter.Pixels();
    }
};

TEST(UvCanvas, TexturePixelsAreBlocksOfTheScaleAndThePanShowsAllThatIsInSight) {
    Picture picture;
    // Texture pixel x starts at -8 + 4x on the panel, so column 0 falls on pixel 2 and column 23
    // on pixel 7, the last.
    picture.canvas = {.scale = 4, .offset = {-8, 2}};
    const Image shown = picture.Paint();
    EXPECT_EQ(shown.At(0, 2), Shade(2));
    EXPECT_EQ(shown.At(3, 5), Shade(2));
    EXPECT_EQ(shown.At(4, 2), Shade(3));
    EXPECT_EQ(shown.At(23, 2), Shade(7));
    EXPECT_EQ(shown.At(24, 2), kBackdrop);
    EXPECT_EQ(shown.At(0, 1), kBackdrop);
    EXPECT_EQ(shown.At(0, 6), kBackdrop);

    // Eight texture pixels shrink to two, and each shows the last of its four: 3 and 7.
    picture.canvas = {.scale = 0.25f, .offset = {5, 0}};
    const Image shrunk = picture.Paint();
    EXPECT_EQ(shrunk.At(5, 0), Shade(3));
    EXPECT_EQ(shrunk.At(6, 0), Shade(7));
    EXPECT_EQ(shrunk.At(7, 0), kBackdrop);
}

TEST(UvCanvas, ShowsTheUvsOfFacesWhoseVerticesAreAllSelected) {
    Picture picture;
    picture.preview = {};
    picture.model.textures[1].size = {20, 20};
    picture.canvas.offset = {10, 10};
    picture.selection.vertices.set();
    picture.selection.uvs.set(1);
    const Image shown = picture.Paint();
    // The square's corners lie at the texture's corners, (10, 10) to (30, 30).
    EXPECT_EQ(shown.At(10, 20), kRed);
    EXPECT_EQ(shown.At(20, 30), kRed);
    EXPECT_EQ(shown.At(10, 10), kYellow);
    EXPECT_EQ(shown.At(11, 11), kYellow);
    EXPECT_EQ(shown.At(12, 12), Rgba{});
    EXPECT_EQ(shown.At(30, 30), kRed);

    // One unselected vertex hides the whole face, and the mark of uv 1 with it, though that uv is
    // still selected.
    picture.selection.vertices.reset(2);
    const Image hidden = picture.Paint();
    EXPECT_EQ(hidden.At(10, 20), kBackdrop);
    EXPECT_EQ(hidden.At(10, 10), kBackdrop);
}

TEST(UvCanvas, ZoomKeepsTheCentreWithinItsLimits) {
    UvCanvasState canvas{.scale = 64, .offset = {100, 100}};
    const Size texture{64, 32};
    const auto centre = [&] {
        return Point{canvas.offset.x + TruncateToInt(32 * canvas.scale),
                     canvas.offset.y + TruncateToInt(16 * canvas.scale)};
    };
    const Point before = centre();
    ZoomUvCanvasIn(canvas, texture);
    ZoomUvCanvasIn(canvas, texture);
    EXPECT_EQ(canvas.scale, kMostUvCanvasScale);
    EXPECT_EQ(centre(), before);
    for (int step = 0; step < 12; ++step)
        ZoomUvCanvasOut(canvas, texture);
    EXPECT_EQ(canvas.scale, kLeastUvCanvasScale);
    EXPECT_EQ(centre(), before);

    // The middle of the panel is (150, 50); half the texture at a scale of 0.25 is (8, 4), which
    // leaves (142, 46).
    CenterUvCanvas(canvas, texture, {300, 101});
    EXPECT_EQ(canvas.offset, (Point{142, 46}));
}

}  // namespace
}  // namespace qz
