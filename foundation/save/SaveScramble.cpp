#include "foundation/save/SaveScramble.h"

#include "foundation/text/Base64.h"

namespace game::SaveScramble {
namespace {

// Files already written depend on these three; they never change.
constexpr std::string_view kCarrier = "y";  // one character of the Base64 alphabet
constexpr std::string_view kPair = "#~";    // outside the Base64 alphabet
constexpr std::string_view kMarker = "!";   // outside the alphabet, not in the pair

std::string ReplaceAll(std::string_view text, std::string_view from, std::string_view to) {
    std::string out;
    out.reserve(text.size());
    size_t at = 0;
    for (size_t hit; (hit = text.find(from, at)) != std::string_view::npos; at = hit + from.size()) {
        out.append(text.substr(at, hit - at));
        out.append(to);
    }
    out.append(text.substr(at));
    return out;
}

}  // namespace

std::string Wrap(std::string_view json, std::string_view deviceId) {
    std::string text(json);
    text.append(deviceId);
    std::string inner = ReplaceAll(Base64Encode(text), kCarrier, deviceId);
    inner = ReplaceAll(inner, kPair, kMarker);
    return Base64Encode(inner);
}

std::optional<std::string> Unwrap(std::string_view fileText, std::string_view deviceId) {
    if (deviceId.empty()) return std::nullopt;
    std::optional<std::string> inner = Base64Decode(fileText);
    if (!inner) return std::nullopt;
    std::string carried = ReplaceAll(ReplaceAll(*inner, kMarker, kPair), deviceId, kCarrier);
    std::optional<std::string> text = Base64Decode(carried);
    if (!text || !std::string_view(*text).ends_with(deviceId)) return std::nullopt;
    text->resize(text->size() - deviceId.size());
    return text;
}

}  // namespace game::SaveScramble
