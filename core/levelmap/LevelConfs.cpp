/*
 * Turns the text of a level map into entries and answers lookups on them. TryParse cuts the text
 * at commas and ParseEntry cuts each piece at dashes; one bad entry rejects the whole map, so a
 * caller never gets a partly read one. The lookups share a linear search in text order.
 */
#include "core/levelmap/LevelConfs.h"

#include <array>

#include "foundation/text/NumberParse.h"

namespace game {

namespace {

std::optional<levelmap::LevelProperties> ParseEntry(std::string_view entry) {
    std::array<int32_t, 4> parts{};
    for (int32_t& part : parts) {
        const size_t dash = entry.find('-');
        // Without a further dash, substr takes the rest of the entry. A minus sign cannot be
        // written, since the dash would be read as a separator.
        const std::optional<int32_t> number = ParseDecimal(entry.substr(0, dash));
        if (!number) return std::nullopt;
        part = *number;
        if (dash == std::string_view::npos) {
            // Running out of dashes is accepted only at the fourth part: 1-2-105-90 passes, while
            // 1-2-105 stops at the third and is rejected.
            if (&part != &parts.back()) return std::nullopt;
            break;
        }
        entry.remove_prefix(dash + 1);
    }
    return levelmap::LevelProperties{parts[0], parts[1], parts[2], parts[3]};
}

}  // namespace

std::optional<LevelConfs> LevelConfs::TryParse(std::string_view text) {
    std::vector<levelmap::LevelProperties> entries;
    while (true) {
        const size_t comma = text.find(',');
        const std::optional<levelmap::LevelProperties> entry = ParseEntry(text.substr(0, comma));
        if (!entry) return std::nullopt;
        entries.push_back(*entry);
        if (comma == std::string_view::npos) break;
        text.remove_prefix(comma + 1);
    }
    LevelConfs confs(0);
    confs.levelSeqCnf = std::move(entries);
    return confs;
}

std::optional<size_t> LevelConfs::IndexOf(int32_t chapter, int32_t level) const {
    for (size_t i = 0; i < levelSeqCnf.size(); ++i)
        if (levelSeqCnf[i].chapterSeq == chapter && levelSeqCnf[i].levelSeq == level) return i;
    return std::nullopt;
}

int32_t LevelConfs::GetLevelID(int32_t chapter, int32_t level) const {
    const std::optional<size_t> i = IndexOf(chapter, level);
    return i ? levelSeqCnf[*i].levelID : -1;
}

int32_t LevelConfs::GetTimeLimit(int32_t chapter, int32_t level) const {
    const std::optional<size_t> i = IndexOf(chapter, level);
    return i ? levelSeqCnf[*i].timeLimit : -1;
}

int32_t LevelConfs::GetNextLevelID(int32_t chapter, int32_t level) const {
    const std::optional<size_t> i = IndexOf(chapter, level);
    // In a map of 3 entries a match at index 2 gives 3 >= 3, so there is no next level.
    if (!i || *i + 1 >= levelSeqCnf.size()) return -1;
    return levelSeqCnf[*i + 1].levelID;
}

}  // namespace game
