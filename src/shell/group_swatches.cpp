#include "shell/group_swatches.h"

#include "platform/ui/dialog_template.h"
#include "render/textures.h"

namespace qz {
namespace {

constexpr Rgba kWhite{255, 255, 255};
constexpr int kRow = ui::kListRowHeight;
// Each cell is a row high, and the grid's line is its last column and its last row.
constexpr int kColorLeft = kRow;
constexpr int kThumbnailLeft = 2 * kRow;

// How many rows the strip has room for: the list's frame is as high below its rows as above them.
int RowCount(const PanelPainter& painter, ListRows rows) {
    return std::max(0, (painter.Height() - 2 * rows.y) / kRow);
}

void DrawGrid(PanelPainter& painter, ListRows rows) {
    const int bottom = rows.y + RowCount(painter, rows) * kRow;
    for (int y = rows.y + kRow - 1; y < bottom; y += kRow)
        painter.DrawLine({0, y}, {painter.Width(), y}, kWhite);
    for (const int x : {kColorLeft - 1, kThumbnailLeft - 1})
        painter.DrawLine({x, rows.y}, {x, bottom}, kWhite);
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

void DrawSwatch(PanelPainter& painter, const Mesh& mesh, const PolyGroup& group, int top) {
    DrawTick(painter, top);
    painter.FillBox({kColorLeft, top}, {kThumbnailLeft - 1, top + kRow - 1}, SwatchColor(group));
    const int texture = TextureIndexOf(mesh, group);
    const Image& picture = TexturePreviewPixels(texture);
    if (texture != 0 && !picture.pixels.empty())
        DrawThumbnail(painter, picture, top);
}

}  // namespace

void PaintGroupSwatches(PanelPainter& painter, const Mesh* mesh, ListRows rows) {
    painter.Fill({128, 128, 128});
    DrawGrid(painter, rows);
    if (!mesh)
        return;
    for (int row = 0; row < RowCount(painter, rows) && rows.top + row < CountOf(mesh->groups); ++row)
        DrawSwatch(painter, *mesh, mesh->groups[rows.top + row], rows.y + row * kRow);
}

}  // namespace qz
