/*
 * Checks a typed key and value store kept in a JSON file: set values are visible at once but reach
 * the disk only through Save or SaveIfChanged. Most tests therefore write with one store and read
 * with a second one opened on the same file, which can know only what was saved.
 */
#include <gtest/gtest.h>

#include <fstream>

#include "AtomicFile.h"
#include "PreferenceStore.h"
#include "TempFolder.h"

namespace platform {
namespace {

TEST(PreferenceStoreTest, ValuesRoundTripAndSurviveReopen)
{
    test::TempFolder temp;
    const auto file = temp / "preferences.json";
    {
        PreferenceStore store(file);
        EXPECT_EQ(store.GetInt("SE", 1), 1) << "never written reads its default";
        store.SetInt("SE", 0);
        store.SetInt("BACKGROUND", -7);
        store.SetFloat("LINE_WIDTH", 0.1f);
        store.SetString("EXT_CALL_APP_SCHEME_STRING", "NoApp");
        store.SetString("NAME", "漢字太郎");
        EXPECT_EQ(store.GetInt("SE", 1), 0) << "writes take effect at once";
        ASSERT_TRUE(store.Save());
    }
    PreferenceStore reopened(file);
    EXPECT_EQ(reopened.GetInt("SE", 1), 0);
    EXPECT_EQ(reopened.GetInt("BACKGROUND"), -7);
    // 0.1 has no exact binary form, so the equality holds only if the file keeps enough digits to
    // give back the same float.
    EXPECT_EQ(reopened.GetFloat("LINE_WIDTH", 9.0f), 0.1f) << "float is exact after reopen";
    EXPECT_EQ(reopened.GetString("EXT_CALL_APP_SCHEME_STRING"), "NoApp");
    EXPECT_EQ(reopened.GetString("NAME"), "漢字太郎");
}

TEST(PreferenceStoreTest, SaveIfChangedWritesOnlyAfterAChange)
{
    test::TempFolder temp;
    const auto file = temp / "preferences.json";
    PreferenceStore store(file);
    // True means that nothing failed, not that a file was written.
    ASSERT_TRUE(store.SaveIfChanged());
    EXPECT_FALSE(std::filesystem::exists(file)) << "nothing changed, nothing written";

    store.SetString("EXT_CALL_APP_SCHEME_STRING", "NoApp"); // set without a Save of its own
    ASSERT_TRUE(store.SaveIfChanged());
    EXPECT_EQ(PreferenceStore(file).GetString("EXT_CALL_APP_SCHEME_STRING"), "NoApp");

    // With the file gone, a needless second write would show by bringing it back.
    std::filesystem::remove(file);
    ASSERT_TRUE(store.SaveIfChanged());
    EXPECT_FALSE(std::filesystem::exists(file)) << "already saved";
    // Removing a key is a change too, so the next call has to write.
    store.DeleteKey("EXT_CALL_APP_SCHEME_STRING");
    ASSERT_TRUE(store.SaveIfChanged());
    EXPECT_TRUE(std::filesystem::exists(file));
}

TEST(PreferenceStoreTest, AValueOfAnotherTypeReadsAsTheDefault)
{
    test::TempFolder temp;
    PreferenceStore store(temp / "p.json");
    store.SetString("K", "text");
    store.SetFloat("F", 1.0f);
    store.SetInt("I", 2);
    EXPECT_EQ(store.GetInt("K", 5), 5);
    EXPECT_EQ(store.GetInt("F", 5), 5);
    EXPECT_EQ(store.GetFloat("I", 0.5f), 0.5f);
    EXPECT_EQ(store.GetString("I", "d"), "d");
    ASSERT_TRUE(store.Save());
    // A 1.0 written as plain 1 would come back as an int and no longer be found as a float.
    EXPECT_EQ(PreferenceStore(temp / "p.json").GetFloat("F"), 1.0f) << "a whole float stays a float";
}

TEST(PreferenceStoreTest, DeleteAllReturnsEveryKeyToItsDefault)
{
    test::TempFolder temp;
    PreferenceStore store(temp / "p.json");
    store.SetInt("A", 3);
    store.SetString("B", "x");
    store.DeleteKey("A");
    EXPECT_FALSE(store.HasKey("A"));
    EXPECT_TRUE(store.HasKey("B"));
    store.DeleteAll();
    EXPECT_FALSE(store.HasKey("B"));
    ASSERT_TRUE(store.Save());
    EXPECT_EQ(PreferenceStore(temp / "p.json").GetString("B", "def"), "def");
}

TEST(PreferenceStoreTest, UnreadableFileGivesDefaultsAndIsKeptAside)
{
    // Valid JSON is not enough: an array or a bare string at the top is treated like broken text,
    // and so is an empty file.
    const char* contents[] = {"{ not json", "[1, 2]", "", "\"text\""};
    for (const char* content : contents) {
        test::TempFolder temp;
        const auto file = temp / "preferences.json";
        // The temporary stream closes at the end of this statement, so the content is on disk
        // before the store opens the file.
        std::ofstream(file) << content;
        PreferenceStore store(file);
        EXPECT_EQ(store.GetInt("SE", 1), 1) << content;
        EXPECT_FALSE(std::filesystem::exists(file)) << content;
        // The rejected content is kept unchanged under the added .bad ending, so nothing the user
        // had is lost when a new file is saved.
        EXPECT_EQ(AtomicFile::Read(temp / "preferences.json.bad"), std::string(content));

        store.SetInt("SE", 0);
        ASSERT_TRUE(store.Save());
        EXPECT_EQ(PreferenceStore(file).GetInt("SE", 1), 0) << "a fresh file replaces the bad one";
    }
}

} // namespace
} // namespace platform
