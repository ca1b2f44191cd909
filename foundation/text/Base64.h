#pragma once
// Base64 of RFC 4648: the standard alphabet with "=" padding and no line breaks.

#include <optional>
#include <string>
#include <string_view>

namespace game {

[[nodiscard]] std::string Base64Encode(std::string_view bytes);
/// The decoded bytes; nullopt for anything but canonical padded Base64 (white space included).
[[nodiscard]] std::optional<std::string> Base64Decode(std::string_view text);

}  // namespace game
