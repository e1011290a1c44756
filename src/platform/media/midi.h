#pragma once

#include <optional>

#include "base/bytes.h"
#include "platform/ui/clock.h"

namespace qz::media {

inline constexpr std::string_view kMidiSignature = "MThd";

// How long a MIDI file plays; nothing when it is damaged or empty. The synthesiser can't be asked: it takes
// any file, and runs on for seconds after the end, which would be a gap in looping music.
std::optional<ui::Duration> MidiLength(ByteSpan file);

}  // namespace qz::media
