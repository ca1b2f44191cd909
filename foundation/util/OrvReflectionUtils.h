#pragma once
// The field and enumeration operations of OrvUtils, over the types' field registries and enum
// value lists (an enum lists its values through AllValues(E), found by argument lookup).

#include <algorithm>
#include <any>
#include <charconv>
#include <cstdint>
#include <stdexcept>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "foundation/text/NumberFormat.h"
#include "foundation/text/TextForm.h"
#include "foundation/util/FieldRegistry.h"

namespace game {

namespace detail {

/// value converted to M as a standard conversion would: same type, between numbers, from a
/// number's text, or a number to text; anything else throws std::invalid_argument.
template <typename M>
M ConvertTo(const std::any& value) {
    if (const M* same = std::any_cast<M>(&value)) return *same;
    auto number = [&](auto convert) -> bool {
        if (auto* v = std::any_cast<int32_t>(&value)) return convert(*v), true;
        if (auto* v = std::any_cast<int64_t>(&value)) return convert(*v), true;
        if (auto* v = std::any_cast<float>(&value)) return convert(*v), true;
        if (auto* v = std::any_cast<double>(&value)) return convert(*v), true;
        if (auto* v = std::any_cast<bool>(&value)) return convert(*v), true;
        return false;
    };
    M out{};
    if constexpr (std::is_arithmetic_v<M>) {
        if (number([&](auto v) { out = static_cast<M>(v); })) return out;
        const std::string* text = std::any_cast<std::string>(&value);
        if (text) {
            const auto result = std::from_chars(text->data(), text->data() + text->size(), out);
            if (result.ec == std::errc() && result.ptr == text->data() + text->size()) return out;
        }
    } else if constexpr (std::is_same_v<M, std::string>) {
        if (number([&](auto v) { out = TextForm(v); })) return out;
    }
    throw std::invalid_argument("the value cannot be converted to the field's type");
}

template <typename T>
void AppendFieldText(std::string& out, const T& value) {
    if constexpr (std::is_floating_point_v<T>) out += FormatFixed(value, 2);
    else AppendTextForm(out, value);
}

}  // namespace detail

struct OrvReflectionUtils {
    /// Sets the registered field varName of obj to value as it is (its type must match); nothing
    /// for an unknown name.
    template <HasFields T>
    static void SetVar(T& obj, std::string_view varName, const std::any& value) {
        ForEachField<T>([&](const auto& field) {
            using M = typename std::decay_t<decltype(field)>::Type;
            if (field.name == varName) obj.*(field.member) = std::any_cast<M>(value);
        });
    }
    /// The same with the value converted to the field's type; nothing for an unknown name.
    template <HasFields T>
    static void SetInstanceVarByName(T& instance, std::string_view varName, const std::any& varValue) {
        ForEachField<T>([&](const auto& field) {
            using M = typename std::decay_t<decltype(field)>::Type;
            if (field.name == varName) instance.*(field.member) = detail::ConvertTo<M>(varValue);
        });
    }
    /// "name: value, ..." of the registered fields (floats with two decimals), or the values alone.
    template <HasFields T>
    [[nodiscard]] static std::string VarsToString(const T& object, bool valuesOnly = false) {
        std::string out;
        ForEachField<T>([&](const auto& field) {
            if (!valuesOnly) out.append(field.name).append(": ");
            detail::AppendFieldText(out, object.*(field.member));
            out += ", ";
        });
        while (!out.empty() && (out.back() == ',' || out.back() == ' ')) out.pop_back();
        return out;
    }

    /// The position of val among its enum's values in ascending unsigned order; -1 when absent.
    template <typename E>
        requires std::is_enum_v<E>
    [[nodiscard]] static int32_t GetEnumIndexByValue(E val) {
        const std::vector<E> values = SortedValues<E>();
        auto it = std::find(values.begin(), values.end(), val);
        return it == values.end() ? -1 : static_cast<int32_t>(it - values.begin());
    }
    /// The value at that position; an index outside the list throws std::out_of_range.
    template <typename E>
        requires std::is_enum_v<E>
    [[nodiscard]] static E GetEnumValueByIndex(int32_t index) {
        return SortedValues<E>().at(static_cast<size_t>(index));
    }

private:
    template <typename E>
    static std::vector<E> SortedValues() {
        const auto& all = AllValues(E{});
        std::vector<E> values(all.begin(), all.end());
        using U = std::make_unsigned_t<std::underlying_type_t<E>>;
        std::stable_sort(values.begin(), values.end(), [](E a, E b) { return static_cast<U>(a) < static_cast<U>(b); });
        return values;
    }
};

}  // namespace game
