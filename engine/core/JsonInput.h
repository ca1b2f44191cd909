#pragma once
// Reading JSON that comes from files or the network. Such text may be damaged or hostile, so
// every failure of the JSON library is bad input, nesting is bounded before anything walks the
// tree, and numbers reach the game only through checked conversions.

#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/core/CheckedNumber.h"

namespace engine {

/// Deepest nesting of arrays and objects accepted; our files need fewer than ten levels, and
/// recursive walks of the tree (merge, dump, destroy) must never run out of stack.
inline constexpr int kMaxJsonDepth = 128;

/// A JSON value that does not have the shape or range its reader needs.
struct JsonInputError : std::runtime_error {
    using std::runtime_error::runtime_error;
};

/// Whether arrays and objects in `text` nest deeper than `limit`; brackets inside strings do not
/// count. Linear, without recursion.
[[nodiscard]] bool NestsDeeperThan(std::string_view text, int limit);

/// The parsed text, or nullopt for anything the library refuses (malformed text, a number no
/// double holds, broken UTF-8) and for nesting deeper than kMaxJsonDepth. `error`, when given,
/// says why without quoting the text, which may hold secrets. Never throws.
template <typename Json = nlohmann::json>
[[nodiscard]] std::optional<Json> ParseJsonInput(std::string_view text, std::string* error = nullptr);

extern template std::optional<nlohmann::json> ParseJsonInput(std::string_view, std::string*);
extern template std::optional<nlohmann::ordered_json> ParseJsonInput(std::string_view, std::string*);

/// A JSON number as T (an arithmetic type or an enumeration, by its underlying type); throws
/// JsonInputError when it is not a number or T cannot hold it.
template <typename T, typename Json>
    requires(PlainNumber<T> || std::is_enum_v<T>)
[[nodiscard]] T JsonNumber(const Json& j) {
    using Number = typename std::conditional_t<std::is_enum_v<T>, std::underlying_type<T>, std::type_identity<T>>::type;
    std::optional<Number> number;
    if (j.is_number_unsigned()) number = CheckedNumber<Number>(j.template get<uint64_t>());
    else if (j.is_number_integer()) number = CheckedNumber<Number>(j.template get<int64_t>());
    else if (j.is_number_float()) number = CheckedNumber<Number>(j.template get<double>());
    else throw JsonInputError("a value that must be a number is not one");
    if (!number) throw JsonInputError("a number out of range");
    return static_cast<T>(*number);
}

namespace detail {
template <typename T>
inline constexpr bool kIsVector = false;
template <typename T, typename A>
inline constexpr bool kIsVector<std::vector<T, A>> = true;
}  // namespace detail

/// Reads `j` into `target`: numbers and enumerations checked as JsonNumber does, lists element by
/// element the same way, anything else by the library's own conversion. Throws JsonInputError or
/// nlohmann::json::exception for a value of the wrong shape; `target` is then unspecified.
template <typename Json, typename T>
void ReadJson(const Json& j, T& target) {
    if constexpr (PlainNumber<T> || std::is_enum_v<T>) {
        target = JsonNumber<T>(j);
    } else if constexpr (detail::kIsVector<T>) {
        if (!j.is_array()) throw JsonInputError("a value that must be a list is not one");
        T list;
        list.reserve(j.size());
        for (const auto& element : j) {
            typename T::value_type value{};
            ReadJson(element, value);
            list.push_back(std::move(value));
        }
        target = std::move(list);
    } else {
        j.get_to(target);
    }
}

}  // namespace engine
