#pragma once
// The member names of an enumeration, read from its declaration by the compiler, so that a name
// is written once, where the member is declared: ToString and TryParse of every enumeration whose
// names travel as text (event names, remote keys, product identifiers, saved map keys) are
// written over `EnumToString` and `EnumTryParse`, and a member added later has its name at once.
//
// clang and g++ spell a template argument that is a member by its name and any other value as a
// cast ("(game::GameState)9") in __PRETTY_FUNCTION__; the values probed are -128 to 255 (0 to 255
// for an unsigned type), which every such enumeration of the game stays within.

#include <array>
#include <cstddef>
#include <limits>
#include <string_view>
#include <type_traits>
#include <utility>

namespace engine {

template <typename E>
struct EnumName {
    E value;
    std::string_view name;
};

namespace enum_names {

template <auto V>
constexpr std::string_view Signature() {
    return __PRETTY_FUNCTION__;
}

// Where the value starts in a signature: the text before it is the same for every value.
inline constexpr size_t kValueStart = Signature<0>().find("V = ") + 4;

template <auto V>
constexpr std::string_view MemberName() {
    constexpr std::string_view signature = Signature<V>();
    constexpr char first = signature[kValueStart];
    if constexpr (first == '(' || first == '-' || (first >= '0' && first <= '9')) {
        return {};
    } else {
        constexpr std::string_view value =
            signature.substr(kValueStart, signature.find_first_of(";]", kValueStart) - kValueStart);
        constexpr size_t colon = value.rfind(':');
        return colon == std::string_view::npos ? value : value.substr(colon + 1);
    }
}

// The name again, with a terminating zero, so that callers can hand out C strings.
template <auto V>
struct Terminated {
    static constexpr std::string_view raw = MemberName<V>();
    static constexpr std::array<char, raw.size() + 1> chars = [] {
        std::array<char, raw.size() + 1> out{};
        for (size_t i = 0; i < raw.size(); ++i) out[i] = raw[i];
        return out;
    }();
    static constexpr std::string_view name{chars.data(), raw.size()};
};

template <typename E>
inline constexpr int kLowest = std::is_signed_v<std::underlying_type_t<E>> ? -128 : 0;
template <typename E>
inline constexpr int kHighest = std::numeric_limits<std::underlying_type_t<E>>::max() < 255
                                    ? std::numeric_limits<std::underlying_type_t<E>>::max()
                                    : 255;
template <typename E>
inline constexpr int kProbed = kHighest<E> - kLowest<E> + 1;

template <size_t N>
constexpr size_t CountTrue(const std::array<bool, N>& flags) {
    size_t n = 0;
    for (bool flag : flags) n += flag;
    return n;
}

// The values of E that name a member, in ascending order.
template <typename E, int... I>
constexpr auto MemberValues(std::integer_sequence<int, I...>) {
    constexpr std::array<bool, sizeof...(I)> named{
        !MemberName<static_cast<E>(kLowest<E> + I)>().empty()...};
    constexpr size_t count = CountTrue(named);
    std::array<E, count> values{};
    size_t n = 0;
    for (size_t i = 0; i < named.size(); ++i)
        if (named[i]) values[n++] = static_cast<E>(kLowest<E> + static_cast<int>(i));
    return values;
}

template <typename E>
inline constexpr auto kValues = MemberValues<E>(std::make_integer_sequence<int, kProbed<E>>{});

template <typename E, size_t... J>
constexpr auto Members(std::index_sequence<J...>) {
    return std::array<EnumName<E>, sizeof...(J)>{
        EnumName<E>{kValues<E>[J], Terminated<kValues<E>[J]>::name}...};
}

}  // namespace enum_names

/// Every member of E, in value order, named as declared.
template <typename E>
inline constexpr auto kEnumMembers =
    enum_names::Members<E>(std::make_index_sequence<enum_names::kValues<E>.size()>{});

/// The member's declared name, zero-terminated; "" for a value that is no member.
template <typename E>
[[nodiscard]] constexpr std::string_view EnumToString(E value) {
    constexpr const auto& members = kEnumMembers<E>;
    if constexpr (members.size() > 0) {
        // The members are sorted by value, and mostly numbered 0, 1, 2, ...: try the direct slot
        // first.
        const auto offset =
            static_cast<long long>(value) - static_cast<long long>(members[0].value);
        if (offset >= 0 && offset < static_cast<long long>(members.size()) &&
            members[static_cast<size_t>(offset)].value == value)
            return members[static_cast<size_t>(offset)].name;
        for (const auto& member : members)
            if (member.value == value) return member.name;
    }
    return "";
}

/// The member of that exact name; false (and out unchanged) when there is none.
template <typename E>
constexpr bool EnumTryParse(std::string_view text, E& out) {
    for (const auto& member : kEnumMembers<E>)
        if (member.name == text) {
            out = member.value;
            return true;
        }
    return false;
}

}  // namespace engine
