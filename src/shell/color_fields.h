#pragma once

#include <array>
#include <optional>
#include <string_view>

#include "model/vectors.h"
#include "platform/ui/dialog.h"

namespace qz {

// The colour that a modelling palette paints with, as its four fields show it: red, green, blue and alpha.
using ColorChannels = std::array<int, 4>;

void ShowColorFields(ui::Dialog& dialog, const ColorChannels& color);

// Each palette reads a channel in its own way. Nothing while one of the fields holds no channel.
using ChannelParser = std::optional<int> (*)(std::string_view text);
std::optional<ColorChannels> ReadColorFields(const ui::Dialog& dialog, ChannelParser parse);

Color ToColor(const ColorChannels& channels);

}  // namespace qz
