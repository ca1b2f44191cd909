/*
 * Guards the JSON parser for untrusted text: a flat scan bounds the nesting first, then the
 * library parses, and its exceptions become nullopt with a short reason.
 */
#include "engine/core/JsonInput.h"

namespace engine {

// With limit 2, "[[1]]" passes and "[[[" returns true at its third bracket. A stray closer can
// take the depth below zero, but the parser refuses the text at that same point.
bool NestsDeeperThan(std::string_view text, int limit) {
    int depth = 0;
    bool inString = false;
    bool escaped = false;
    for (const char c : text) {
        if (inString) {
            // The character after a backslash is skipped, so an escaped quote does not end the
            // string.
            if (escaped) escaped = false;
            else if (c == '\\') escaped = true;
            else if (c == '"') inString = false;
            continue;
        }
        switch (c) {
            case '"': inString = true; break;
            case '[':
            case '{':
                if (++depth > limit) return true;
                break;
            case ']':
            case '}': --depth; break;
            default: break;
        }
    }
    return false;
}

template <typename Json>
std::optional<Json> ParseJsonInput(std::string_view text, std::string* error) {
    const auto fail = [error](std::string why) -> std::optional<Json> {
        if (error) *error = std::move(why);
        return std::nullopt;
    };
    if (NestsDeeperThan(text, kMaxJsonDepth))
        return fail("nests deeper than " + std::to_string(kMaxJsonDepth) + " levels");
    try {
        return Json::parse(text.begin(), text.end());
    } catch (const nlohmann::json::parse_error& e) {
        // Gives only the position, because the library's own message can quote the input. The
        // specific handlers must precede the base exception.
        return fail("is not valid JSON (byte " + std::to_string(e.byte) + ")");
    } catch (const nlohmann::json::out_of_range&) {
        return fail("holds a number out of range");
    } catch (const nlohmann::json::exception&) {
        return fail("is not valid JSON");
    }
}

template std::optional<nlohmann::json> ParseJsonInput(std::string_view, std::string*);
template std::optional<nlohmann::ordered_json> ParseJsonInput(std::string_view, std::string*);

}  // namespace engine
