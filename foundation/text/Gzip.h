#pragma once
// A gzip stream (RFC 1952) of bytes, through zlib's deflate.

#include <string>
#include <string_view>

namespace game {

/// Throws std::runtime_error when the compressor fails.
[[nodiscard]] std::string GzipCompress(std::string_view bytes);

}  // namespace game
