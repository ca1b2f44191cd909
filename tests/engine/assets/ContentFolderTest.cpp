/*
 * Checks where the content folder is looked for: first in content beside the executable, then in
 * the share folder next to its parent bin. The first test adds folders step by step so that each
 * search has one more candidate than the last; the second looks at the folder the test program
 * itself uses.
 */
#include "engine/assets/ContentFolder.h"

#include <gtest/gtest.h>

#include "engine/testing/TempDir.h"

namespace engine {
namespace {

namespace fs = std::filesystem;

TEST(ContentFolder, IsFoundBesideTheExecutableOrWhereAnInstallPutsIt) {
    testing::TempDir root;
    const fs::path bin = root.Path() / "bin";
    fs::create_directories(bin);
    EXPECT_TRUE(ContentFolder::FindFrom(bin).empty()) << "no content anywhere";

    fs::create_directories(root.Path() / "share" / "roomsort");
    EXPECT_TRUE(ContentFolder::FindFrom(bin).empty()) << "a folder without string tables";

    fs::create_directories(root.Path() / "share" / "roomsort" / "strings");
    // Path equality compares the written elements, so the expected path is normalised; a result
    // still containing ".." would not match.
    EXPECT_EQ(ContentFolder::FindFrom(bin), (root.Path() / "share" / "roomsort").lexically_normal());

    fs::create_directories(bin / "content" / "strings");
    EXPECT_EQ(ContentFolder::FindFrom(bin), (bin / "content").lexically_normal())
        << "content carried beside the executable comes first";
    // An empty start path gives an empty result.
    EXPECT_TRUE(ContentFolder::FindFrom({}).empty());
}

TEST(ContentFolder, TheTestsFindTheBuildFoldersCopyNotTheSourceTree) {
    const fs::path& folder = ContentFolder::Path();
    ASSERT_FALSE(folder.empty());
    EXPECT_TRUE(fs::exists(folder / "strings" / "en-GB.json"));
    EXPECT_EQ(folder.filename(), "roomsort");
    EXPECT_EQ(folder.parent_path().filename(), "share");
}

}  // namespace
}  // namespace engine
