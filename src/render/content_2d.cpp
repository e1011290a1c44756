/*
 * Draws 2D bone models, 2D objects and a movie's image items through the screen primitives. Bone
 * models go face by face through DrawGroup2D, while objects and movie images are whole rectangles
 * whose corners come from PlaceImage. Positions stay in floats until the last step, where they are
 * cut to whole points. Later slots, parts and items are drawn after earlier ones, and so over
 * them.
 */
#include "render/content_2d.h"

#include "render/model_shape.h"
#include "render/primitives.h"

namespace qz {
namespace {

Rgba WeightColor2D(const VertexWeight& weight, int selectedBone) {
    // Only boneA is compared, so a vertex is either fully red or grey, with no shades between.
    return weight.boneA == selectedBone ? Rgba{255, 0, 0} : Rgba{200, 200, 200};
}

void DrawGroup2D(const BoneModel2D& model, int groupIndex, const TextureSet& textures,
                 const ModelDisplay& display) {
    // The deformed positions count only if there is one for each vertex. Otherwise the rest shape
    // is used, as a corner's vertex number could run past the end of the list.
    const bool posed = !display.restPose2D && model.deformedPositions.size() == model.positions.size();
    const std::vector<Vec2>& positions = posed ? model.deformedPositions : model.positions;
    const PolyGroup& group = model.groups[groupIndex];
    const gpu::Texture* texture = TextureOf(model, group, textures);
    const GroupColors colors(model, model.draw, group);
    ForEachFaceOf(model, groupIndex, [&](const PolyFace& face) {
        if (!face.IsSurface())
            return;
        std::array<ScreenVertex, kMaxCorners> vertices;
        for (int i = 0; i < face.cornerCount; ++i) {
            const PolyFaceCorner& corner = face.corners[i];
            // The placement is added before truncating: 10.6 + 0.6 gives 11, where truncating each
            // first would give 10.
            vertices[i] = {TruncateToPoint(positions[corner.vertex] + model.placement.position),
                           model.displayMode == DisplayMode::WEIGHTS
                               ? WeightColor2D(model.weights[corner.vertex], display.selectedBone)
                               : colors.At(corner),
                           EntryOrDefault(model.uvs, corner.uv)};
        }
        // The array has room for the largest face, so only the corners filled above are passed on.
        DrawScreenFace(texture, std::span(vertices).first(face.cornerCount));
    });
}

// The corners of an image whose pivot is taken to the origin, then through the matrix, then by the offset.
std::array<Point, 4> PlaceImage(Size size, Vec2 pivot, const Matrix4& matrix, Vec2 offset = {}) {
    const auto corner = [&](int x, int y) {
        // For a 64 by 32 image with pivot (32, 16), an identity matrix and offset (100, 50), the
        // first corner goes to (-32, -16) and then to (68, 34), and the opposite one to (132, 66).
        return TruncateToPoint(ToVec2(TransformPoint({x - pivot.x, y - pivot.y, 0.0f}, matrix)) + offset);
    };
    return {corner(0, 0), corner(size.width, 0), corner(size.width, size.height), corner(0, size.height)};
}

void DrawObject2D(const Object2D& object, const TextureSet& textures) {
    // Part 0 is never drawn. Poses are looked up by part number, so there must be one for each
    // part.
    for (int part = 1; part < CountOf(object.parts); ++part) {
        const PartPose2D& pose = object.poses[part];
        const int number = pose.keyed.image;
        // The range test has to come before the texture lookup. It is made against the images, so
        // the texture set needs an entry for each of them.
        if (!pose.keyed.visible || !IsIndexOf(number, object.images) || !textures[number].Texture())
            continue;
        const Object2DImage& image = object.images[number];
        const Vec2 pivot{static_cast<float>(image.pivot.x), static_cast<float>(image.pivot.y)};
        DrawScreenImage(textures[number].Texture(),
                        PlaceImage(image.size, pivot, pose.matrix, object.position), pose.keyed.color);
    }
}

}  // namespace

void DrawBoneModels2D(const BoneModel2DSlots& models, const ModelDisplay& display) {
    for (int slot = 0; slot < CountOf(models); ++slot) {
        const BoneModel2D* model = RecordIn(models, slot);
        // The model is tested before its groups are counted, so an empty or unused slot ends the
        // loop at once.
        for (int group = 0; model && model->inUse && group < CountOf(model->groups); ++group) {
            if (model->groups[group].shading != Shading::HIDDEN)
                DrawGroup2D(*model, group, BoneModel2DTextures(slot), display);
        }
    }
}

void DrawObjects2D(const Object2DSlots& objects) {
    for (int slot = 0; slot < CountOf(objects); ++slot) {
        if (objects[slot] && objects[slot]->shown)
            DrawObject2D(*objects[slot], Object2DTextures(slot));
    }
}

void DrawMovieImages(const MovieDocument& movie, int frame, std::span<const ImageHandle> images) {
    // Handles belong to items by index. Items beyond the last handle are not drawn.
    for (int item = 0; item < std::min(CountOf(movie.items), CountOf(images)); ++item) {
        if (movie.items[item].kind != MOVIE_ITEM_IMAGE || !images[item].loaded)
            continue;
        const MovieChannels now = InterpolateMovieItem(movie.items[item], frame);
        // Only the x and y of position and scale and the turn about z are used.
        const Matrix4 matrix = MatrixOf(Transform2D{ToVec2(now.position), now.rotation.z, ToVec2(now.scale)});
        const Size size = GetImageSlotSize(images[item]);
        // With the centre as pivot, the image turns and scales about its middle, and the item's
        // position is where that middle lands.
        const Vec2 centre{size.width * 0.5f, size.height * 0.5f};
        DrawImageSlotCorners(images[item], PlaceImage(size, centre, matrix), TruncateToRgba(now.color));
    }
}

}  // namespace qz
