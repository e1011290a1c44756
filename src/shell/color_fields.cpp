/*
 * Moves a colour between a palette's four text fields and an array of channels; the order of
 * kColorFields ties each field to its index in the array.
 */
#include "shell/color_fields.h"

#include "base/format.h"
#include "resources/modeling_3d.h"

namespace qz {
namespace {

// Both editors' palettes name their colour fields alike.
constexpr std::array kColorFields{ModelingControl::RED, ModelingControl::GREEN, ModelingControl::BLUE,
                                  ModelingControl::ALPHA};

}  // namespace

void ShowColorFields(ui::Dialog& dialog, const ColorChannels& color) {
    for (size_t channel = 0; channel < kColorFields.size(); ++channel)
        dialog.SetText(kColorFields[channel], Format(kColorFieldText, color[channel]));
}

// It is all or nothing: if green does not parse, the red already read is dropped and blue and
// alpha are not looked at.
std::optional<ColorChannels> ReadColorFields(const ui::Dialog& dialog, ChannelParser parse) {
    ColorChannels typed{};
    for (size_t channel = 0; channel < kColorFields.size(); ++channel) {
        const std::optional<int> value = parse(dialog.Text(kColorFields[channel]));
        if (!value)
            return std::nullopt;
        typed[channel] = *value;
    }
    return typed;
}

// Changes the type but not the scale: 128 becomes 128.0, not a fraction of 1.
Color ToColor(const ColorChannels& channels) {
    return {static_cast<float>(channels[0]), static_cast<float>(channels[1]), static_cast<float>(channels[2]),
            static_cast<float>(channels[3])};
}

}  // namespace qz
