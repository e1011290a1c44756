#pragma once

#include <optional>
#include <type_traits>

namespace qz::ui {

// Names a control or a menu command. It is made from any enumerator or int, and enumerators of different
// `enum class` types never compare equal, so each dialog and each mode may have an enum of its own.
class Id {
public:
    constexpr Id() = default;
    constexpr Id(int number) : kind_(&kindOf<int>), number_(number) {}

    template <typename Enum>
    requires(std::is_enum_v<Enum> && !std::is_convertible_v<Enum, int>) constexpr Id(Enum name)
        : kind_(&kindOf<Enum>), number_(static_cast<int>(name)) {}

    // The enumerator (or int) that this was made from, if it is of that type.
    template <typename T>
    std::optional<T> As() const {
        const auto name = static_cast<T>(number_);
        return Id(name) == *this ? std::optional(name) : std::nullopt;
    }

    bool operator==(const Id&) const = default;

private:
    template <typename T>
    static inline char kindOf = 0;

    const char* kind_ = nullptr;
    int number_ = 0;
};

// For a control or menu item that no code refers to. It sends no command.
inline constexpr Id kNoId;

}  // namespace qz::ui
