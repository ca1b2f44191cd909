/*
 * Checks how map text becomes a LevelConfs and how lookups read it. An entry is
 * chapter-level-id-seconds and commas separate entries; parsing gives the whole list or nothing,
 * and lookups walk that list in order, answering -1 when they find no match.
 */
#include "core/levelmap/LevelConfs.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace game {
namespace {

using Entry = levelmap::LevelProperties;

TEST(LevelConfs, ParsesEntriesInOrderAndIgnoresFifthAndLaterParts) {
    struct Case {
        std::string text;
        std::vector<Entry> entries;
    };
    // Spaces, a trailing newline and a plus sign are accepted around numbers, and parts after the
    // fourth may even be non-numeric.
    const Case cases[] = {
        {"1-0-100-120,1-1-101-180", {{1, 0, 100, 120}, {1, 1, 101, 180}}},
        {"1-1-101-180-999", {{1, 1, 101, 180}}},
        {"1-1-101-180-x-y", {{1, 1, 101, 180}}},
        {" 1 -1- 101-180 ,2-3-4-5\n", {{1, 1, 101, 180}, {2, 3, 4, 5}}},
        {"+1-1-101-180", {{1, 1, 101, 180}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        const std::optional<LevelConfs> confs = LevelConfs::TryParse(c.text);
        ASSERT_TRUE(confs.has_value());
        EXPECT_EQ(confs->levelSeqCnf, c.entries);
    }
}

TEST(LevelConfs, RejectsATextThatDoesNotParse) {
    // One bad entry rejects the whole text: empty entries, missing or empty parts, fractions, and
    // 99999999999, which does not fit in 32 bits.
    for (const char* text : {"", ",", "1-1-101-180,", ",1-1-101-180", "1-1-101-180,,1-2-102-180", "1-1-101",
                             "1-1-101-", "1-a-101-180", "1--101-180", "1-1-101-99999999999", "1-1-101-1.5",
                             "1,1,101,180", "level"}) {
        SCOPED_TRACE(text);
        EXPECT_FALSE(LevelConfs::TryParse(text).has_value());
    }
}

TEST(LevelConfs, LookupsTakeTheFirstMatchAndTheNextEntryWhateverItsChapter) {
    // Chapter 1 level 1 appears twice, so the first, id 101, wins and its next entry is the
    // duplicate, 201. After 2-1 comes 1-2, hence 102 although the chapter changes.
    const LevelConfs confs = *LevelConfs::TryParse("1-1-101-180,1-1-201-90,2-1-301-60,1-2-102-45");
    EXPECT_EQ(confs.GetLevelID(1, 1), 101);
    EXPECT_EQ(confs.GetTimeLimit(1, 1), 180);
    EXPECT_EQ(confs.GetNextLevelID(1, 1), 201);
    EXPECT_EQ(confs.GetNextLevelID(2, 1), 102);
    EXPECT_EQ(confs.GetNextLevelID(1, 2), -1);  // the last entry
    EXPECT_EQ(confs.GetLevelID(3, 1), -1);
    EXPECT_EQ(confs.GetTimeLimit(3, 1), -1);
    EXPECT_EQ(confs.GetNextLevelID(3, 1), -1);
}

// The length constructor fills the list with value-initialised entries instead of leaving it
// empty.
TEST(LevelConfs, ANewMapHasItsLengthOfEmptyEntries) {
    const LevelConfs confs(3);
    ASSERT_EQ(confs.levelSeqCnf.size(), 3u);
    EXPECT_EQ(confs.levelSeqCnf[2], Entry{});
}

}  // namespace
}  // namespace game
