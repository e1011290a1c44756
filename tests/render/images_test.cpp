/*
 * Checks the two ways images are used: slots, held by an ImageHandle and drawn on the screen, and
 * textures that belong to a model's entry. Loading, drawing, reading back and releasing are tried
 * mainly with a quartered image of red, green, blue and black. A failed load is checked for what
 * it leaves behind, which differs between the two.
 */
#include "base/byte_writer.h"
#include "render/render_fixture.h"

namespace qz {
namespace {

using Images = RenderFixture;

// Writes a header of 16 bytes, eight zeros and two 32-bit sizes, and then the pixels in the order
// blue, green, red, alpha.
Bytes EncodeQzi(const Image& image) {
    ByteWriter out;
    out.Zeros(8);
    out.I32(image.size.width);
    out.I32(image.size.height);
    for (const Rgba pixel : image.pixels)
        out.Raw(Bytes{pixel.b, pixel.g, pixel.r, pixel.a});
    return *out.Finish();
}

TEST_F(Images, AnImageIsDrawnAtItsOwnSizeWithBlackKeyedOut) {
    ImageHandle handle;
    ASSERT_TRUE(LoadImageSlot(handle, QuarterImage({100, 50})));
    EXPECT_EQ(GetImageSlotSize(handle), (Size{100, 50}));
    setup.drawOverlay = [&] {
        DrawImageSlot(handle, {10, 20});
        // The corner plus the image's width exceeds an int here, and the draw must leave no mark.
        DrawImageSlot(handle, {std::numeric_limits<int>::max(), 0});
    };
    EXPECT_EQ(RenderedArea(), (Rect{10, 20, 100, 50}));
    EXPECT_EQ((std::array{frame.At(11, 21), frame.At(109, 21), frame.At(20, 60), frame.At(100, 60)}),
              (std::array{kRed, kGreen, kBlue, kBackground}));

    setup.drawOverlay = [&] {
        DrawImageSlotTinted(handle, {10, 20}, {128, 128, 128});
        DrawScreenPoint({0, 0}, kWhite);
        BindImageSlotTexture(handle.slot);
        DrawScreenPointUV({{1, 0}, kWhite, {0.75f, 0.25f}});
        BindImageSlotTexture(kNoImageSlot);
        DrawScreenPoint({2, 0}, kWhite);
    };
    Render();
    // The point at 0, 0 shows that drawing a slot leaves no texture bound, and the one at 2, 0
    // that kNoImageSlot unbinds it.
    EXPECT_EQ((std::array{frame.At(30, 30), frame.At(0, 0), frame.At(1, 0), frame.At(2, 0)}),
              (std::array{Rgba{128, 0, 0}, kWhite, kGreen, kWhite}));
}

TEST_F(Images, AHandleHoldsOneSlotAtMostWhateverHappensToIt) {
    const Path good = QuarterImage({2, 2});
    std::vector<ImageHandle> handles(kImageSlotCount + 1);
    ImageHandle& first = handles.front();
    setup.drawOverlay = [&] { DrawImageSlot(first, {0, 0}); };
    // A slot lost by a repeated or failed load would leave too few for the loop that fills the
    // rest.
    for (int attempt = 0; attempt < 3; ++attempt) {
        EXPECT_TRUE(LoadImageSlot(first, good));
        EXPECT_FALSE(LoadImageSlot(first, folder / "missing.bmp"));
        EXPECT_FALSE(LoadImageSlot(first, folder.Put("text.bmp", "no image")));
    }
    EXPECT_EQ(GetImageSlotSize(first), Size{});
    // After a failed load the handle reports no size but still draws a square of 32 by 32.
    EXPECT_EQ(RenderedArea(), (Rect{0, 0, 32, 32}));

    for (int i = 1; i < kImageSlotCount; ++i)
        ASSERT_TRUE(LoadImageSlot(handles[i], good));
    EXPECT_FALSE(LoadImageSlot(handles.back(), good));
    ReleaseImageSlot(first);
    ASSERT_TRUE(LoadImageSlot(handles.back(), good));
    // The slot is another's now.
    ReleaseImageSlot(first);
    EXPECT_EQ(RenderedArea(), Rect{});
    EXPECT_EQ(GetImageSlotSize(handles.back()), (Size{2, 2}));
}

TEST_F(Images, AQziTextureIsEnlargedKeepsItsBlackAndReadsBackAsItWas) {
    PolyModel& model = SquareModel();
    GiveTextureEntry(model);
    // Sides go up to the next power of two, 300 to 512 and 200 to 256, but 1030 stays as it is
    // instead of going to 2048.
    const std::pair<Size, Size> cases[] = {
        {{300, 200}, {512, 256}}, {{600, 1}, {1024, 1}}, {{1030, 64}, {1030, 64}}};
    for (const auto& [size, textureSize] : cases) {
        Image image(size);
        // The low byte of the index goes to red and the next one to green, so shifted rows or
        // swapped channels show. Pixel 0 is opaque black, which must not be keyed out.
        for (int i = 0; i < CountOf(image.pixels); ++i)
            image.pixels[i] = {static_cast<uint8_t>(i), static_cast<uint8_t>(i / 256), 0, 255};
        ASSERT_TRUE(LoadPolyModelTexture(*scene, 0, 1, folder.Put("raw.Qzi", EncodeQzi(image))));
        EXPECT_EQ(PolyModelTextures(0)[1].Texture().PixelSize(), textureSize);
        EXPECT_EQ(model.textures[1].size, size);
        EXPECT_TRUE(ReadBackPolyModelTexturePixels(*scene, 0).empty());
        EXPECT_EQ(TexturePreviewPixels(1), image);
    }
}

TEST_F(Images, AFailedLoadLeavesNoTextureAndTheSizeAsItWas) {
    BoneModel2D& model = scene->boneModels2D[0].emplace();
    GiveTextureEntry(model);
    ASSERT_TRUE(LoadBoneModel2DTexture(*scene, 0, 1, QuarterImage({100, 100})));
    EXPECT_TRUE(ReadBackBoneModel2DTexturePixels(*scene, 0).empty());
    ASSERT_EQ(TexturePreviewPixels(1).size, (Size{100, 100}));
    EXPECT_EQ(TexturePreviewPixels(1).At(99, 0), kGreen);
    EXPECT_EQ(TexturePreviewPixels(1).At(99, 99).a, 0);

    // Five bytes are fewer than the header takes. The old texture is gone afterwards, while the
    // entry keeps its recorded size.
    EXPECT_EQ(LoadBoneModel2DTexture(*scene, 0, 1, folder.Put("cut.qzi", "short")).Error().fault,
              FileFault::DAMAGED);
    EXPECT_EQ(model.textures[1].size, (Size{100, 100}));
    EXPECT_TRUE(ReadBackBoneModel2DTexturePixels(*scene, 0).empty());
    EXPECT_EQ(TexturePreviewPixels(1), Image());
}

}  // namespace
}  // namespace qz
