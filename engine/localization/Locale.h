#pragma once
// A language the string tables are translated into, and the ordered list of those available.

#include <string>
#include <string_view>
#include <vector>

namespace engine {

struct Locale {
    /// Language tag, also the name of its table file: "en-GB", "zh-Hans", "fr", ...
    std::string code;
    /// English name, for logs and menus.
    std::string name;

    friend bool operator==(const Locale& a, const Locale& b) { return a.code == b.code; }
};

/// The available locales in their authored order; a locale's position is what the game stores.
class LocalesProvider {
public:
    explicit LocalesProvider(std::vector<Locale> locales) : locales_(std::move(locales)) {}

    [[nodiscard]] const std::vector<Locale>& Locales() const { return locales_; }
    /// The locale of that code, or nullptr.
    [[nodiscard]] const Locale* GetLocale(std::string_view code) const;
    /// The locale at that position, or nullptr outside the list.
    [[nodiscard]] const Locale* LocaleAt(int position) const;
    /// The position of the locale with that code, or -1.
    [[nodiscard]] int IndexOf(const Locale& locale) const;

private:
    std::vector<Locale> locales_;
};

}  // namespace engine
