/*
 * Checks where the data folder lies: at the override while one is set, otherwise at a default
 * built from the XDG data path or the home folder. The override is static, so tests that set it
 * also clear it.
 */
#include <gtest/gtest.h>

#include <fstream>

#include "DataFolder.h"
#include "TempFolder.h"

namespace platform {
namespace {

TEST(DataFolderTest, DefaultFollowsXdgRule)
{
    struct Case {
        const char* xdg;
        const char* home;
        const char* expected;
    };
    // Only an absolute XDG path counts; unset, empty and relative ones all fall back to
    // .local/share under home.
    const Case cases[] = {
        {"/xdg/data", "/home/a", "/xdg/data/quorrin2"},
        {nullptr, "/home/a", "/home/a/.local/share/quorrin2"},
        {"", "/home/a", "/home/a/.local/share/quorrin2"},
        {"relative/data", "/home/a", "/home/a/.local/share/quorrin2"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(DataFolder::DefaultPath(c.xdg, c.home), std::filesystem::path(c.expected))
            << (c.xdg ? c.xdg : "(unset)");
    }
}

TEST(DataFolderTest, OverrideWinsUntilCleared)
{
    test::TempFolder temp;
    const std::filesystem::path chosen = temp / "nested/data";
    DataFolder::SetOverride(chosen);
    EXPECT_EQ(DataFolder::Path(), chosen);
    ASSERT_TRUE(DataFolder::Ensure());
    EXPECT_TRUE(std::filesystem::is_directory(chosen));
    // An exact match, so group and others must have no access at all.
    EXPECT_EQ(std::filesystem::status(chosen).permissions(), std::filesystem::perms::owner_all);
    DataFolder::ClearOverride();
    EXPECT_NE(DataFolder::Path(), chosen);
}

TEST(DataFolderTest, EnsureFailsSoftlyWhenAFileIsInTheWay)
{
    test::TempFolder temp;
    // No folder can be created below a plain file, whatever the user's permissions.
    std::ofstream(temp / "blocker") << "x";
    DataFolder::SetOverride(temp / "blocker/data");
    EXPECT_FALSE(DataFolder::Ensure());
    DataFolder::ClearOverride();
}

} // namespace
} // namespace platform
