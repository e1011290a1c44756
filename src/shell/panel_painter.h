#pragma once

#include <string_view>

#include "platform/image.h"

namespace qz {

inline constexpr int kPanelTextHeight = 14;

// Composes the picture on a dialog's canvas. Whatever falls outside it is left out.
class PanelPainter {
public:
    explicit PanelPainter(Size size) : image_(size) {}

    int Width() const { return image_.size.width; }
    int Height() const { return image_.size.height; }
    // Black to begin with. For those who write whole rows.
    Image& Pixels() { return image_; }

    void PutPixel(Point point, Rgba color);
    // Its last pixel is not drawn.
    void DrawLine(Point from, Point to, Rgba color);
    // Up to the column and the row before `end`.
    void FillBox(Point corner, Point end, Rgba color);
    void Fill(Rgba color) { FillBox({}, {Width(), Height()}, color); }
    void DrawRectOutline(Point corner, Point opposite, Rgba color);
    void DrawText(Point corner, std::string_view text, Rgba color = {255, 255, 255});

private:
    bool Holds(Point point) const;

    Image image_;
};

}  // namespace qz
