#pragma once

#include <QImage>
#include <QRect>
#include <QString>
#include <string>
#include <string_view>

#include "base/geometry.h"
#include "platform/image.h"

namespace qz::ui {

inline QString ToQt(std::string_view text) {
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

inline QPoint ToQt(Point point) {
    return {point.x, point.y};
}

inline QSize ToQt(Size size) {
    return {size.width, size.height};
}

inline QRect ToQt(Rect rect) {
    return {rect.x, rect.y, rect.width, rect.height};
}

inline Size FromQt(QSize size) {
    return {size.width(), size.height()};
}

inline Rect FromQt(QRect rect) {
    return {rect.x(), rect.y(), rect.width(), rect.height()};
}

inline Image FromQt(const QImage& picture) {
    const QImage converted = picture.convertToFormat(QImage::Format_RGBA8888);
    const auto* pixels = reinterpret_cast<const Rgba*>(converted.constBits());
    Image image(FromQt(converted.size()));
    image.pixels.assign(pixels, pixels + image.pixels.size());
    return image;
}

// In a caption, the toolkit takes a lone '&' for the mark of an access key.
inline QString LiteralCaption(std::string_view caption) {
    return ToQt(caption).replace('&', "&&");
}

// In a title, it takes "[*]" for the place of a "modified" mark.
inline QString LiteralTitle(std::string_view title) {
    return ToQt(title).replace("[*]", "[*][*]");
}

}  // namespace qz::ui
