/*
 * Turns a part's key into texts for the dialog's fields, and lays edited texts back over a key.
 * Positions are written truncated but read as floats, so a position of 12.7 that goes through both
 * functions comes back as 12.
 */
#include "editor2d/object/part_key_fields.h"

#include "base/format.h"
#include "resources/motions.h"

namespace qz {
namespace {

// Both loops index this and the texts' colour array alike, so the order has to stay R, G, B, A.
constexpr std::array kChannels{&Rgba::r, &Rgba::g, &Rgba::b, &Rgba::a};

}  // namespace

PartKeyTexts TextsOfPartKey(const PartState2D& key) {
    const Transform2D& transform = key.transform;
    PartKeyTexts texts{.x = Format("%d", TruncateToInt(transform.position.x)),
                       .y = Format("%d", TruncateToInt(transform.position.y)),
                       .rotation = Format(kKeyNumber, transform.rotation),
                       .scaleX = Format(kKeyNumber, transform.scale.x),
                       .scaleY = Format(kKeyNumber, transform.scale.y)};
    for (size_t channel = 0; channel < kChannels.size(); ++channel)
        texts.color[channel] = Format("%d", int{key.color.*kChannels[channel]});
    return texts;
}

PartState2D TypeIntoPartKey(PartState2D key, const PartKeyTexts& texts) {
    key.transform = {.position = {ParseFloat(texts.x), ParseFloat(texts.y)},
                     .rotation = ParseFloat(texts.rotation),
                     .scale = {ParseFloat(texts.scaleX), ParseFloat(texts.scaleY)}};
    for (size_t channel = 0; channel < kChannels.size(); ++channel) {
        // Clamped before the cast, since 300 would otherwise wrap round to 44 in eight bits.
        if (const std::optional<int32_t> typed = ParseUnsigned(texts.color[channel]))
            key.color.*kChannels[channel] = static_cast<uint8_t>(std::clamp(*typed, 0, 255));
    }
    return key;
}

}  // namespace qz
