#pragma once

#include <string>
#include <vector>

#include "base/paths.h"
#include "platform/image.h"

// Makes and inspects clips with the ffmpeg and ffprobe commands. A command that fails, fails the test.
namespace qz {

inline constexpr double kClipToneHertz = 1000;

// A clip of one second in the format of the path's extension. It sounds a tone and, where the format has
// pictures, is red for the first half and blue for the second, with a green bar along the top.
Path MakeClip(const Path& path);

// Values of the file's first stream as ffprobe names them: Probe(path, {"width", "nb_read_frames"}).
std::vector<std::string> Probe(const Path& path, const std::vector<std::string>& fields);

std::vector<Image> FramesOf(const Path& path);

}  // namespace qz
