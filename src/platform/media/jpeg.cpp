#include <csetjmp>
#include <cstdio>
#include <cstdlib>

#include <jpeglib.h>
// This one depends on the configuration that the other reads.
#include <jerror.h>

#include "platform/media/decoders_private.h"

namespace qz::media {
namespace {

// Each scan of a progressive file goes over the whole picture, so a small file with many could take hours.
constexpr int kMaxScans = 100;

// The library reports a fault through a function that must not return, so the decoding is left by a jump.
// Everything that outlives the jump is kept here, outside the function that it lands in.
struct Decoding {
    jpeg_decompress_struct jpeg{};
    jpeg_error_mgr errors{};
    jpeg_progress_mgr progress{};
    std::jmp_buf escape{};
    bool multipleScans = false;
    Image image;
};

Decoding& DecodingOf(j_common_ptr jpeg) {
    return *static_cast<Decoding*>(jpeg->client_data);
}

[[noreturn]] void Abandon(j_common_ptr jpeg) {
    std::longjmp(DecodingOf(jpeg).escape, 1);
}

// Sound files draw all sorts of warnings. Only these mean that a part of the picture is missing: the data of
// a scan that ends too soon, and a file of many scans that ends before its end marker, as the scans that
// refine the picture come last.
void OnMessage(j_common_ptr jpeg, int /*level*/) {
    const int code = jpeg->err->msg_code;
    if (code == JWRN_HIT_MARKER || (code == JWRN_JPEG_EOF && DecodingOf(jpeg).multipleScans))
        Abandon(jpeg);
}

void OnProgress(j_common_ptr jpeg) {
    if (DecodingOf(jpeg).jpeg.input_scan_number > kMaxScans)
        Abandon(jpeg);
}

bool Decode(Decoding& decoding, ByteSpan file) {
    jpeg_decompress_struct& jpeg = decoding.jpeg;
    if (setjmp(decoding.escape) != 0)
        return false;
    jpeg_create_decompress(&jpeg);
    jpeg.progress = &decoding.progress;
    jpeg_mem_src(&jpeg, file.data(), file.size());
    jpeg_read_header(&jpeg, TRUE);
    if (!IsAcceptedSize(jpeg.image_width, jpeg.image_height))
        return false;
    decoding.multipleScans = jpeg_has_multiple_scans(&jpeg);

    jpeg.out_color_space = JCS_EXT_RGBA;
    jpeg_start_decompress(&jpeg);
    decoding.image = Image({static_cast<int>(jpeg.output_width), static_cast<int>(jpeg.output_height)});
    for (int y = 0; y < decoding.image.size.height; ++y) {
        auto* row = reinterpret_cast<JSAMPLE*>(&decoding.image.At(0, y));
        jpeg_read_scanlines(&jpeg, &row, 1);
    }
    return true;
}

}  // namespace

Result<Image> DecodeJpeg(ByteSpan file) {
    Decoding decoding;
    decoding.jpeg.client_data = &decoding;
    decoding.jpeg.err = jpeg_std_error(&decoding.errors);
    decoding.errors.error_exit = Abandon;
    decoding.errors.emit_message = OnMessage;
    decoding.progress.progress_monitor = OnProgress;

    const bool decoded = Decode(decoding, file);
    jpeg_destroy_decompress(&decoding.jpeg);
    if (!decoded)
        return FileError{decoding.errors.msg_code == JERR_OUT_OF_MEMORY ? FileFault::OUT_OF_MEMORY
                                                                        : FileFault::DAMAGED};
    return std::move(decoding.image);
}

Bytes EncodeJpeg(const Image& image, int quality, JpegScans scans) {
    jpeg_error_mgr errors{};
    jpeg_compress_struct jpeg{};
    jpeg.err = jpeg_std_error(&errors);
    jpeg_create_compress(&jpeg);
    unsigned char* buffer = nullptr;
    unsigned long size = 0;
    jpeg_mem_dest(&jpeg, &buffer, &size);

    jpeg.image_width = image.size.width;
    jpeg.image_height = image.size.height;
    jpeg.input_components = sizeof(Rgba);
    jpeg.in_color_space = JCS_EXT_RGBA;
    jpeg_set_defaults(&jpeg);
    jpeg_set_quality(&jpeg, quality, TRUE);
    if (scans == JpegScans::PROGRESSIVE)
        jpeg_simple_progression(&jpeg);
    jpeg_start_compress(&jpeg, TRUE);
    for (int y = 0; y < image.size.height; ++y) {
        auto* row = reinterpret_cast<JSAMPLE*>(const_cast<Rgba*>(&image.At(0, y)));
        jpeg_write_scanlines(&jpeg, &row, 1);
    }
    jpeg_finish_compress(&jpeg);
    jpeg_destroy_compress(&jpeg);

    Bytes file(buffer, buffer + size);
    std::free(buffer);
    return file;
}

}  // namespace qz::media
