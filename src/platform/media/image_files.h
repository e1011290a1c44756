#pragma once

#include "base/bytes.h"
#include "base/files.h"
#include "base/result.h"
#include "platform/image.h"

namespace qz::media {

// A file that announces a larger picture is refused before its pixels are allocated.
inline constexpr int kMaxImageSide = 8192;

// Reads a BMP, JPEG, PNG, TGA, PPM or DDS file. The content tells which, whatever the file is called. A file
// that does not hold the whole picture, cut or of no pixels, is damaged.
Result<Image> DecodeImage(ByteSpan file);

// Reads the program's own raw format, which has no signature. A file that lacks pixels is damaged.
Result<Image> DecodeQzi(ByteSpan file);

inline constexpr size_t kQziHeaderBytes = 16;
inline constexpr uint64_t kMostQziBytes = kQziHeaderBytes + uint64_t{kMaxImageSide} * kMaxImageSide * 4;

// These refuse, before the rest is read, a file whose header gives a picture larger than any that the
// decoders above take, and a QZI file larger than the largest picture.
FileCheck ImageFileCheck();
FileCheck QziFileCheck();

// Makes every opaque black pixel transparent.
void ApplyColorKey(Image& image);

// Each pixel takes the colour of the source pixel under its top-left corner.
Image ResampleNearest(const Image& source, Size size);

// These take an image of at least one pixel. Only PNG keeps the alpha.
Bytes EncodeBmp(const Image& image);
Bytes EncodePng(const Image& image);
// A progressive JPEG comes in several scans, each refining the picture that the ones before it gave.
enum class JpegScans { ONE, PROGRESSIVE };
Bytes EncodeJpeg(const Image& image, int quality = 95, JpegScans scans = JpegScans::ONE);

}  // namespace qz::media
