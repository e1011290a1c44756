/*
 * Text is split into lines, measured and painted into a one-channel coverage image, which then
 * becomes the alpha of a plain white image.
 */
#include "platform/ui/text_image.h"

#include <QPainter>
#include <QtMath>
#include <algorithm>

#include "platform/ui/convert_private.h"
#include "platform/ui/look_private.h"

namespace qz::ui {
namespace {

QFont FontOf(Typeface typeface, int pixelHeight) {
    QFont font(typeface == Typeface::MINCHO ? kMinchoFamily : kGothicFamily);
    font.setPixelSize(pixelHeight);
    // Hinting across the line would round each advance, and coloured fringes would spoil the coverage.
    font.setHintingPreference(QFont::PreferVerticalHinting);
    font.setStyleStrategy(QFont::NoSubpixelAntialias);
    font.setKerning(false);
    return font;
}

}  // namespace

Image RenderText(std::string_view text, int pixelHeight, Typeface typeface) {
    if (text.empty() || pixelHeight <= 0)
        return {};
    // Must come before the division below: a height of 9000 would give 8192 / 9000 = 0 lines, and
    // so no image.
    pixelHeight = std::min(pixelHeight, kMaxTextImageSide);
    const QFont font = FontOf(typeface, pixelHeight);
    const QFontMetricsF metrics(font);

    // At 16 pixels a line, 512 lines are kept. A trailing newline counts as one more, empty line.
    const QStringList lines = ToQt(text).remove('\r').split('\n').mid(0, kMaxTextImageSide / pixelHeight);
    qreal width = 0;
    for (const QString& line : lines)
        width = std::max(width, metrics.horizontalAdvance(line));
    QImage coverage(qCeil(std::min<qreal>(width, kMaxTextImageSide)),
                    static_cast<int>(lines.size()) * pixelHeight, QImage::Format_Alpha8);
    // Also the way out when every line is empty, as the width is then 0.
    if (coverage.isNull())
        return {};
    // A new QImage holds uninitialised memory.
    coverage.fill(0);

    QPainter painter(&coverage);
    painter.setFont(font);
    // The font's ascent and descent together may differ from the line height, so the baseline is
    // scaled: ascent 14 of 20 in a 16-pixel line gives 11.
    int baseline = qRound(pixelHeight * metrics.ascent() / metrics.height());
    for (const QString& line : lines) {
        painter.drawText(0, baseline, line);
        baseline += pixelHeight;
    }
    painter.end();

    Image image(FromQt(coverage.size()), {255, 255, 255, 0});
    for (int y = 0; y < image.size.height; ++y) {
        // Rows are padded to four bytes, so each is fetched by itself.
        const uchar* row = coverage.constScanLine(y);
        for (int x = 0; x < image.size.width; ++x)
            image.At(x, y).a = row[x];
    }
    return image;
}

}  // namespace qz::ui
