#pragma once
// The fourteen languages' own names, in the order of the available locales (Arabic first,
// Vietnamese last), as the settings popup's language panel labels its buttons.

#include <array>
#include <string_view>

namespace game::content {

inline constexpr std::array<std::string_view, 14> kLanguageNames = {
    "العربية",  "简体中文",  "English", "Français", "Deutsch", "Bahasa Indonesia", "Italiano",
    "日本語",   "한국어",    "Português", "Русский", "Español", "ภาษาไทย",          "Tiếng Việt",
};

}  // namespace game::content
