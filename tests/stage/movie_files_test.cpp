#include "model/formats/qza.h"
#include "model/formats/qzb.h"
#include "model/formats/qzp.h"
#include "render/camera.h"
#include "render/logical_screen.h"
#include "shell/view_camera.h"
#include "stage/movie_scenario.h"
#include "support/pixels.h"
#include "support/sample_models.h"

namespace qz {
namespace {

constexpr Rgba kRed{255, 0, 0};
constexpr Rgba kBlue{0, 0, 255};
constexpr Point kLogicalCenter{320, 240};
constexpr int kSide = 16;

// The 3D model is lit, so its red is darker.
std::string HueOf(Rgba color) {
    const auto strong = [](int channel) { return channel > 150; };
    const auto weak = [](int channel) { return channel < 60; };
    if (strong(color.r) && weak(color.g) && weak(color.b))
        return "red";
    return strong(color.b) && weak(color.r) && weak(color.g) ? "blue" : "neither";
}

// A textured square of the picture's size in the middle of the logical screen.
BoneModel2D ShowingPicture2D(const std::string& picture) {
    BoneModel2D model;
    PolyFace& face = model.faces.emplace_back(PolyFace{.cornerCount = 4});
    const Vec2 corners[] = {{-1, -1}, {1, -1}, {1, 1}, {-1, 1}};
    for (int corner = 0; corner < 4; ++corner) {
        face.corners[corner] = {.vertex = static_cast<uint16_t>(corner),
                                .color = static_cast<uint16_t>(corner),
                                .uv = static_cast<uint16_t>(corner)};
        model.positions.push_back(Vec2{kLogicalCenter.x, kLogicalCenter.y} +
                                  corners[corner] * (kSide / 2.0f));
        model.weights.push_back({.weight = 1.0f, .automatic = false});
        model.colors.emplace_back();
        model.uvs.push_back((corners[corner] + Vec2{1, 1}) * 0.5f);
    }
    model.groups[0].texture = 1;
    model.groups[0].color = {};
    model.textures.push_back({.used = true, .name = picture});
    return model;
}

// One part that shows the picture in the middle of the logical screen.
Object2D ShowingPicture(const std::string& picture) {
    Object2D object;
    object.images = {{.name = picture, .pivot = {kSide / 2, kSide / 2}}};
    object.parts[1].tracks.Edit(0) = {
        {0, {.transform = {.position = {kLogicalCenter.x, kLogicalCenter.y}}, .image = 0}}};
    return object;
}

class MovieFiles : public MovieMode {
protected:
    // The colour shown at a point of the logical screen.
    Rgba ShownAt(Vec2 point) {
        const Image screen = Look();
        const Rect logical = MainLogicalScreen();
        return screen.At(logical.x + TruncateToInt(point.x), logical.y + TruncateToInt(point.y));
    }

    // Where the movie's camera shows a point of the world, on the logical screen.
    static Vec2 OnLogicalScreen(Vec3 point) { return ToVec2(Projector(GetCamera(), kLogicalScreen)(point)); }
};

// Each kind of item shows a picture called a.png that lies beside the item's file: red in the folder that the
// file was picked from and the movie saved in, and blue in the data folder, beside a namesake of the file.
// The folder is opened where it was saved, then moved out of the data folder, then back into a folder below
// it.
TEST_F(MovieFiles, AMovedMovieShowsTheFilesThatWereMovedWithItAndNotTheirNamesakesInTheData) {
    const struct {
        const char* add;
        const char* button;
        const char* dialog;
        std::string file;
        Bytes content;  // Empty for the picture itself.
        bool world;
    } kKinds[] = {
        {"２Ｄイメージ 追加", "イメージファイル", "２Ｄイメージ", "a.png", {}, false},
        {"２Ｄモデル QZA 追加", "モデル( QZA )", "２Ｄモデル( QZA )", "a.QZA",
         *WriteQza(ShowingPicture("a.png")), false},
        {"２Ｄモデル QZB 追加", "モデル( QZB )", "２Ｄモデル( QZB )", "a.QZB",
         *WriteQzb(ShowingPicture2D("a.png")), false},
        {"３Ｄモデル QZP 追加", "モデル( QZP )", "３Ｄモデル( QZP )", "a.QZP",
         *WriteQzp(WithTexture(SquareModel({}, 4), "a.png")), true},
    };
    PutImage("Data/a.png", kBlue, {kSide, kSide});
    for (const auto& kind : kKinds) {
        SCOPED_TRACE(kind.file);
        const Path picked = folder / "Data/mv";
        std::filesystem::remove_all(picked);
        PutImage(picked / "a.png", kRed, {kSide, kSide});
        if (!kind.content.empty()) {
            folder.Put(picked / kind.file, kind.content);
            folder.Put(folder / "Data" / kind.file, kind.content);
        }
        ChooseMenu({"ファイル", "新規作成"});
        Rest();
        Add(kind.add);
        Bind(kind.button, kind.dialog, picked / kind.file);
        FileMenu("　保存　  ( QZV )", picked / "pick.QZV");
        Rest();

        Path at = picked;
        for (const char* place : {"Data/mv", "elsewhere/mv", "Data/sub/mv"}) {
            SCOPED_TRACE(place);
            const Path movedTo = folder / place;
            if (movedTo != at) {
                std::filesystem::create_directories(movedTo.parent_path());
                std::filesystem::rename(at, movedTo);
                at = movedTo;
            }
            FileMenu("読み込み ( QZV ) ムービーファイル", at / "pick.QZV");
            Rest();
            EXPECT_THAT(boxes->TakeMessages(), testing::IsEmpty());
            const Rgba shown =
                ShownAt(kind.world ? OnLogicalScreen({}) : Vec2{kLogicalCenter.x, kLogicalCenter.y});
            EXPECT_EQ(HueOf(shown), "red") << testing::PrintToString(shown);
        }
        std::filesystem::remove_all(at);
    }
}

}  // namespace
}  // namespace qz
