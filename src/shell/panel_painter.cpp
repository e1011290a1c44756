/*
 * Draws pixels, lines, boxes and text into an image in memory, clipping each to its bounds. Lines
 * are cut to their visible steps first and then pass pixel by pixel through a bounds test, while
 * boxes are clamped once and filled by rows. Text is rendered to an image, kept in a cache shared
 * by all painters, and blended in through its alpha.
 */
#include "shell/panel_painter.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <string>

#include "base/numbers.h"
#include "platform/ui/text_image.h"
#include "shell/module_state.h"

namespace qz {
namespace {

// A timeline shows the same few dozen texts each time it is painted.
struct PanelTexts {
    std::map<std::string, Image, std::less<>> rendered;
};

const Image& ImageOfText(std::string_view text) {
    constexpr size_t kMostKept = 512;
    auto& rendered = StateOf<PanelTexts>().rendered;
    if (const auto found = rendered.find(text); found != rendered.end())
        return found->second;
    // A full cache is emptied as a whole, so a reference returned earlier may not be used after
    // another call.
    if (rendered.size() == kMostKept)
        rendered.clear();
    return rendered[std::string(text)] = ui::RenderText(text, kPanelTextHeight, ui::Typeface::GOTHIC);
}

// Coverage 0 gives `below` and 255 gives `above`: from 200 towards 100 at 51 it is 200 - 20 = 180.
uint8_t Mix(int below, int above, int coverage) {
    return static_cast<uint8_t>(below + (above - below) * coverage / 255);
}

// The steps of a line, out of `first` to `last`, at which one of its coordinates may lie within 0 to `limit`.
void KeepStepsWithin(double start, double perStep, int limit, double& first, double& last) {
    // A coordinate that does not change is either inside for the whole line or outside for all of
    // it; a `last` of -1 then leaves no steps.
    if (perStep == 0.0) {
        if (start < 0 || start >= limit)
            last = -1;
        return;
    }
    // Reaches one pixel beyond the edge to allow for rounding. A start of -100 with 1 per step
    // gives step 99, at -1; PutPixel drops the surplus.
    const double atLow = (-1 - start) / perStep;
    const double atHigh = (limit - start) / perStep;
    first = std::max(first, std::floor(std::min(atLow, atHigh)));
    last = std::min(last, std::ceil(std::max(atLow, atHigh)));
}

}  // namespace

bool PanelPainter::Holds(Point point) const {
    return point.x >= 0 && point.x < Width() && point.y >= 0 && point.y < Height();
}

void PanelPainter::PutPixel(Point point, Rgba color) {
    if (Holds(point))
        image_.At(point.x, point.y) = color;
}

void PanelPainter::DrawLine(Point from, Point to, Rgba color) {
    const double width = static_cast<double>(to.x) - from.x;
    const double height = static_cast<double>(to.y) - from.y;
    // The longer side sets the number of steps, so neither coordinate moves more than one pixel at
    // a time and the line has no gaps.
    const double steps = std::max(std::abs(width), std::abs(height));
    if (steps == 0.0)
        return;
    // A zoomed line can be millions of pixels long, and only its visible part is walked.
    const double stepX = width / steps;
    const double stepY = height / steps;
    double first = 0;
    double last = steps - 1;
    KeepStepsWithin(from.x, stepX, Width(), first, last);
    KeepStepsWithin(from.y, stepY, Height(), first, last);
    // Shifted, so that truncating rounds to the nearest pixel just left of and above the picture too.
    constexpr int kShift = 8;
    // At -0.7 this gives 7.8, cut to 7, and so pixel -1; without the shift -0.2 would be cut to 0
    // and drawn at the edge.
    double x = from.x + stepX * first + kShift + 0.5;
    double y = from.y + stepY * first + kShift + 0.5;
    for (int count = TruncateToInt(last - first + 1); count > 0; --count, x += stepX, y += stepY)
        PutPixel({TruncateToInt(x) - kShift, TruncateToInt(y) - kShift}, color);
}

void PanelPainter::FillBox(Point corner, Point end, Rgba color) {
    const int left = std::clamp(corner.x, 0, Width());
    // A reversed or wholly outside box gets right equal to left, and the loop is not entered.
    const int right = std::clamp(end.x, left, Width());
    for (int y = std::max(corner.y, 0); left < right && y < std::min(end.y, Height()); ++y)
        std::fill_n(&image_.At(left, y), right - left, color);
}

// The four lines run round in one direction, so the last pixel that each omits is the first of the
// next.
void PanelPainter::DrawRectOutline(Point corner, Point opposite, Rgba color) {
    DrawLine(corner, {corner.x, opposite.y}, color);
    DrawLine({corner.x, opposite.y}, opposite, color);
    DrawLine(opposite, {opposite.x, corner.y}, color);
    DrawLine({opposite.x, corner.y}, corner, color);
}

void PanelPainter::DrawText(Point corner, std::string_view text, Rgba color) {
    // Nothing is tested on the left, since the text's width is known only once it is rendered.
    if (corner.x >= Width() || corner.y >= Height() || corner.y < -kPanelTextHeight)
        return;
    const Image& glyphs = ImageOfText(text);
    for (int y = 0; y < glyphs.size.height; ++y) {
        for (int x = 0; x < glyphs.size.width; ++x) {
            const int coverage = glyphs.At(x, y).a;
            if (coverage == 0 || !Holds({corner.x + x, corner.y + y}))
                continue;
            Rgba& pixel = image_.At(corner.x + x, corner.y + y);
            pixel = {Mix(pixel.r, color.r, coverage), Mix(pixel.g, color.g, coverage),
                     Mix(pixel.b, color.b, coverage)};
        }
    }
}

}  // namespace qz
