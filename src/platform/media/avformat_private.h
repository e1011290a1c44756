/*
 * Makes libavformat's functions available from a shared library that is named at run time.
 */
#pragma once

#include "platform/shared_library_private.h"

extern "C" {
#include <libavformat/avformat.h>
}

namespace qz::media {

// Reads and writes the files that hold video and sound streams.
struct Avformat : SharedLibrary {
    // The name carries the major version of the headers used here, since struct layouts may differ
    // between major versions.
    Avformat() : SharedLibrary("libavformat.so." AV_STRINGIFY(LIBAVFORMAT_VERSION_MAJOR)) {
        // The log level is global to FFmpeg's libraries, so this silences the codecs too.
        av_log_set_level(AV_LOG_QUIET);
    }

    QZ_IMPORT(av_find_best_stream);
    QZ_IMPORT(av_read_frame);
    QZ_IMPORT(av_write_frame);
    QZ_IMPORT(av_write_trailer);
    QZ_IMPORT(avformat_alloc_output_context2);
    QZ_IMPORT(avformat_close_input);
    QZ_IMPORT(avformat_find_stream_info);
    QZ_IMPORT(avformat_free_context);
    QZ_IMPORT(avformat_new_stream);
    QZ_IMPORT(avformat_open_input);
    QZ_IMPORT(avformat_write_header);
    QZ_IMPORT(avio_alloc_context);
    QZ_IMPORT(avio_context_free);
};

}  // namespace qz::media
