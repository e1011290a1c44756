/*
 * Runs ffmpeg to make a test clip, and ffprobe and ffmpeg to read one back from the text or raw
 * pixels that they print. FramesOf depends on Probe for the picture size, because the raw pixel
 * stream doesn't carry it.
 */
#include "support/video_files.h"

#include <cstring>

#include "base/format.h"
#include "base/numbers.h"
#include "support/commands.h"

namespace qz {

Path MakeClip(const Path& path) {
    const bool soundOnly = HasExtension(path, "MP3") || HasExtension(path, "WAV");
    // At 30 frames a second the blue box covers the red from frame 15 on. The bar is drawn last,
    // so it stays on top in both halves.
    const std::string pictures =
        "-f lavfi -i \"color=red:64x48:r=30:d=1,drawbox=c=blue:t=fill:enable='gte(t,0.5)',"
        "drawbox=c=lime:t=fill:h=16\" -q:v 2";
    OutputOf(Format("ffmpeg -v error -nostdin -f lavfi -i sine=%f:r=48000:d=1 %s %s", kClipToneHertz,
                    soundOnly ? "" : pictures, Quoted(path)));
    return path;
}

std::vector<std::string> Probe(const Path& path, const std::vector<std::string>& fields) {
    const std::string report = OutputOf("ffprobe -v error -count_frames -show_streams " + Quoted(path));
    std::vector<std::string> values;
    for (const std::string& field : fields) {
        // The line break in front keeps "width" from matching "coded_width". It and the equals
        // sign are the 2 added to the start of the value.
        const size_t line = report.find('\n' + field + '=');
        const size_t start = line + field.size() + 2;
        values.push_back(line == std::string::npos ? ""
                                                   : report.substr(start, report.find('\n', start) - start));
    }
    return values;
}

std::vector<Image> FramesOf(const Path& path) {
    const std::vector<std::string> size = Probe(path, {"width", "height"});
    const std::string pixels =
        OutputOf("ffmpeg -v error -nostdin -i " + Quoted(path) + " -f rawvideo -pix_fmt rgba -");
    Image frame({ParseInt(size[0]), ParseInt(size[1])});
    const size_t frameBytes = frame.pixels.size() * sizeof(Rgba);
    std::vector<Image> frames;
    // Without the check for zero, a clip with no size would loop forever. An incomplete frame at
    // the end is dropped.
    for (size_t start = 0; frameBytes > 0 && start + frameBytes <= pixels.size(); start += frameBytes) {
        std::memcpy(frame.pixels.data(), &pixels[start], frameBytes);
        frames.push_back(frame);
    }
    return frames;
}

}  // namespace qz
