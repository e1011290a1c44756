#include "shell/group_swatches.h"

#include "platform/ui/dialog_template.h"
#include "render/textures.h"

namespace qz {
namespace {

constexpr Rgba kWhite{255, 255, 255};
constexpr int kRow = ui::kListRowHeight;
// Each cell is a row high, and the grid's line is its last column and its last row.
constexpr int kCell = kRow;
constexpr int kColorLeft = kCell;
constexpr int kThumbnailLeft = 2 * kCell;

void DrawGrid(PanelPainter& painter) {
    for (int y = kRow - 1; y < painter.Height(); y += kRow)
        painter.DrawLine({0, y}, {painter.Width(), y}, kWhite);
    for (const int x : {kColorLeft - 1, kThumbnailLeft - 1})
        painter.DrawLine({x, 0}, {x, painter.Height()}, kWhite);
}

void DrawTick(PanelPainter& painter, int top) {
    painter.DrawLine({4, top + 9}, {8, top + 15}, kWhite);
    painter.DrawLine({12, top + 3}, {7, top + 14}, kWhite);
}

Rgba SwatchColor(const PolyGroup& group) {
    return {TruncateToByte(group.color.r), TruncateToByte(group.color.g), TruncateToByte(group.color.b)};
}

// The picture squeezed into the cell, which has no line of its own at the right.
void DrawThumbnail(PanelPainter& painter, const Image& picture, int top) {
    const int width = painter.Width() - kThumbnailLeft;
    const int height = kRow - 1;
    for (int b = 0; b < height; ++b) {
        for (int a = 0; a < width; ++a) {
            const Rgba pixel = picture.At(picture.size.width * a / width, b * picture.size.height / height);
            painter.PutPixel({kThumbnailLeft + a, top + b}, {pixel.r, pixel.g, pixel.b});
        }
    }
}

}  // namespace

void PaintGroupSwatches(PanelPainter& painter, const Mesh* mesh, int topRow) {
    painter.Fill({128, 128, 128});
    DrawGrid(painter);
    if (!mesh)
        return;
    for (int group = topRow; group < CountOf(mesh->groups) && (group - topRow) * kRow < painter.Height();
         ++group) {
        const int top = (group - topRow) * kRow;
        DrawTick(painter, top);
        painter.FillBox({kColorLeft, top}, {kThumbnailLeft - 1, top + kRow - 1},
                        SwatchColor(mesh->groups[group]));
        const Image& picture = TexturePreviewPixels(TextureIndexOf(*mesh, mesh->groups[group]));
        if (TextureIndexOf(*mesh, mesh->groups[group]) != 0 && !picture.pixels.empty())
            DrawThumbnail(painter, picture, top);
    }
}

}  // namespace qz
