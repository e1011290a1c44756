#pragma once

namespace qz::ui {

inline constexpr char kGothicFamily[] = "IPAGothic";
inline constexpr char kMinchoFamily[] = "IPAMincho";

// Gives the application its style, colours, font and icon. They are the same on every desktop, so that a
// dialog that fits on one fits on all.
void ApplyLook();

}  // namespace qz::ui
