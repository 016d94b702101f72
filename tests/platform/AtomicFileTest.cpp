/*
 * Checks file writing that either replaces a file whole or leaves the old one alone: content is
 * staged in a temporary file beside the target and then renamed over it. The other tests cover
 * what can be left lying around, namely temporaries of interrupted writes and damaged files kept
 * aside under a .bad name, and that cleaning up either kind spares the rest. Failures come back as
 * false or an empty result.
 */
#include <gtest/gtest.h>

#include <fstream>

#include "AtomicFile.h"
#include "TempFolder.h"

namespace platform {
namespace {

// Counts the direct entries, folders included, without descending. Temporaries are hidden by a
// leading dot but still counted, so a leftover shows up.
std::size_t FilesIn(const std::filesystem::path& folder)
{
    std::size_t count = 0;
    for ([[maybe_unused]] const auto& entry : std::filesystem::directory_iterator(folder)) {
        ++count;
    }
    return count;
}

TEST(AtomicFileTest, WriteThenReadRoundTripsBinaryAndReplaces)
{
    test::TempFolder temp;
    const auto file = temp / "sub/save.bin";
    // The explicit length keeps the zero byte; without it the string would end after "a".
    const std::string first("a\0b\xff", 4);
    ASSERT_TRUE(AtomicFile::Write(file, first));
    EXPECT_EQ(AtomicFile::Read(file), first);

    const std::vector<std::uint8_t> second {1, 2, 3};
    ASSERT_TRUE(AtomicFile::Write(file, std::span<const std::uint8_t>(second)));
    EXPECT_EQ(AtomicFile::ReadBytes(file), second);
    EXPECT_EQ(FilesIn(temp / "sub"), 1u) << "no temporary file left behind";
}

TEST(AtomicFileTest, InterruptedBeforeRenameLeavesOldFileIntact)
{
    test::TempFolder temp;
    const auto file = temp / "prefs.json";
    ASSERT_TRUE(AtomicFile::Write(file, "old"));

    // Stage does the first half of a write only, which leaves the folder as a crash before the
    // rename would.
    const auto staged = AtomicFile::Stage(file, "new but never committed");
    ASSERT_TRUE(staged);
    // A rename replaces the target in one step only within one file system, so the temporary has
    // to be a neighbour.
    EXPECT_EQ(staged->parent_path(), file.parent_path()) << "temporary file in the same folder";
    EXPECT_EQ(AtomicFile::Read(file), "old");

    // A later write still works despite the stale temporary file.
    ASSERT_TRUE(AtomicFile::Write(file, "newer"));
    EXPECT_EQ(AtomicFile::Read(file), "newer");
}

TEST(AtomicFileTest, StaleTemporariesOfInterruptedWritesAreRemovedAndNothingElse)
{
    test::TempFolder temp;
    const auto file = temp / "UserDatas2.dat";
    ASSERT_TRUE(AtomicFile::Write(file, "kept"));
    ASSERT_TRUE(AtomicFile::Stage(file, "cut off"));
    ASSERT_TRUE(AtomicFile::Stage(temp / "Other.dat", "cut off"));
    // One finished file and two temporaries; the removal takes the two and leaves the one.
    EXPECT_EQ(FilesIn(temp.Path()), 3U);
    EXPECT_EQ(AtomicFile::RemoveStaleTemporaries(temp.Path()), 2);
    EXPECT_EQ(FilesIn(temp.Path()), 1U);
    EXPECT_EQ(AtomicFile::Read(file), "kept");
    // A temporary's name is a dot, the file's name, ".tmp-" and six letters or digits.
    for (const char* name : {".a.dat.tmp-Ab3xYz", ".a.tmp-000000"})
        EXPECT_TRUE(AtomicFile::IsTemporaryName(name)) << name;
    // Each name breaks one part of the rule: no leading dot, five characters at the end, no file
    // name, a dot among the six, and another suffix.
    for (const char* name : {"a.dat.tmp-Ab3xYz", ".a.dat.tmp-Ab3xY", ".tmp-Ab3xYz", ".a.dat.tmp-Ab3x.z", ".a.dat.bad"})
        EXPECT_FALSE(AtomicFile::IsTemporaryName(name)) << name;
}

TEST(AtomicFileTest, CreateFolderMakesEveryMissingLevel)
{
    test::TempFolder temp;
    EXPECT_TRUE(AtomicFile::CreateFolder(temp.Path() / "a" / "b" / "c"));
    EXPECT_TRUE(std::filesystem::is_directory(temp.Path() / "a" / "b" / "c"));
    // A folder that already exists counts as success.
    EXPECT_TRUE(AtomicFile::CreateFolder(temp / "a"));
    ASSERT_TRUE(AtomicFile::Write(temp / "file", "x"));
    EXPECT_FALSE(AtomicFile::CreateFolder(temp.Path() / "file" / "below"));
}

TEST(AtomicFileTest, KeepAsideNeverReplacesAnEarlierFile)
{
    test::TempFolder temp;
    const auto file = temp / "UserDatas2.dat";
    // Each round writes the file anew and moves it away. The first copy takes .bad and later ones
    // .bad.2 and .bad.3, so the oldest content keeps the plain suffix.
    for (const char* content : {"first", "second", "third"}) {
        ASSERT_TRUE(AtomicFile::Write(file, content));
        ASSERT_TRUE(AtomicFile::KeepAside(file));
    }
    EXPECT_FALSE(std::filesystem::exists(file));
    EXPECT_EQ(AtomicFile::Read(temp / "UserDatas2.dat.bad"), "first");
    EXPECT_EQ(AtomicFile::Read(temp / "UserDatas2.dat.bad.2"), "second");
    EXPECT_EQ(AtomicFile::Read(temp / "UserDatas2.dat.bad.3"), "third");
    EXPECT_FALSE(AtomicFile::KeepAside(temp / "missing")) << "nothing to move";
}

TEST(AtomicFileTest, RemoveKeptAsideTakesEveryCopyBelowTheFolderAndNothingElse)
{
    test::TempFolder temp;
    ASSERT_TRUE(AtomicFile::CreateFolder(temp.Path() / "DAT" / "V120A"));
    const auto file = temp.Path() / "DAT" / "V120A" / "UserDatas.dat";
    // Two rounds leave .bad and .bad.2 two levels down; with the preferences copy at the top that
    // makes the three removed below.
    for (int i = 0; i < 2; ++i) {
        ASSERT_TRUE(AtomicFile::Write(file, "old"));
        ASSERT_TRUE(AtomicFile::KeepAside(file));
    }
    ASSERT_TRUE(AtomicFile::Write(temp / "preferences.json", "{"));
    ASSERT_TRUE(AtomicFile::KeepAside(temp / "preferences.json"));
    // Near misses: no suffix, .bad in the middle, nothing in front of .bad, and a last dot with no
    // number behind it.
    const char* kept[] {"UserDatas2.dat", "badge.png", "notes.bad.txt", ".bad", "x.bad."};
    for (const char* name : kept)
        ASSERT_TRUE(AtomicFile::Write(temp / name, "keep"));

    EXPECT_EQ(AtomicFile::RemoveKeptAside(temp.Path()), 3);
    EXPECT_FALSE(std::filesystem::exists(temp.Path() / "DAT" / "V120A" / "UserDatas.dat.bad.2"));
    for (const char* name : kept)
        EXPECT_TRUE(std::filesystem::exists(temp / name)) << name;
    EXPECT_EQ(AtomicFile::RemoveKeptAside(temp / "missing"), 0);
}

TEST(AtomicFileTest, FailuresAreSoft)
{
    test::TempFolder temp;
    // The unnamed stream closes at the end of the statement, so the file is complete before it is
    // used.
    std::ofstream(temp / "plain") << "x";
    EXPECT_FALSE(AtomicFile::Write(temp / "plain/child", "data")) << "parent is a file";
    EXPECT_FALSE(AtomicFile::Read(temp / "missing"));
    EXPECT_FALSE(AtomicFile::Read(temp.Path())) << "a folder is not a file";

    std::filesystem::create_directory(temp / "folder");
    EXPECT_FALSE(AtomicFile::Write(temp / "folder", "data")) << "cannot replace a folder";
    // The two are "plain" and "folder" themselves.
    EXPECT_EQ(FilesIn(temp.Path()), 2u) << "failed writes leave no temporary file";
}

} // namespace
} // namespace platform
