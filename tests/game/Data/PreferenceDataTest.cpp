/*
 * Checks the static PreferenceData accessors against a real preference store kept in a temporary
 * folder. The fixture owns the store and lends it to PreferenceData for one test, so values can be
 * written through one side and read through the other. The tests cover defaults, the mapping
 * between an index and its width or colour, the stored form of flags, and saving to disk.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>

#include "Data/PreferenceData.h"
#include "PreferenceStore.h"

namespace {

using game::PreferenceData;

class PreferenceDataTest : public testing::Test {
protected:
    void SetUp() override
    {
        folder = std::filesystem::temp_directory_path() /
            ("quorrin-prefs-" + std::to_string(::testing::UnitTest::GetInstance()->random_seed()) + "-" +
                testing::UnitTest::GetInstance()->current_test_info()->name());
        // Leftovers from an earlier run under the same name would make the store start with values
        // instead of empty.
        std::filesystem::remove_all(folder);
        store = std::make_unique<platform::PreferenceStore>(folder / "preferences.json");
        PreferenceData::UseStore(store.get());
    }
    void TearDown() override
    {
        // PreferenceData holds only a raw pointer, so it is detached before the fixture destroys
        // the store.
        PreferenceData::UseStore(nullptr);
        std::filesystem::remove_all(folder);
    }

    std::filesystem::path folder;
    std::unique_ptr<platform::PreferenceStore> store;
};

void ExpectDefaults()
{
    EXPECT_EQ(PreferenceData::BackgroundValue(), 0);
    EXPECT_TRUE(PreferenceData::Se());
    EXPECT_FLOAT_EQ(PreferenceData::LineWidth(), 0.1F);
    EXPECT_EQ(PreferenceData::LineWidthValue(), 0);
    EXPECT_EQ(PreferenceData::LineColorValue(), 0);
    EXPECT_TRUE(PreferenceData::RecognizeAuto());
    EXPECT_TRUE(PreferenceData::AutoReivewOn());
    EXPECT_TRUE(PreferenceData::AutoReivewOff());
    EXPECT_EQ(PreferenceData::IOS_SaveDataDirectoryConverted(), 0);
    EXPECT_EQ(PreferenceData::ExternAppEnabledCallUrlScheme(), u"NoApp");
    EXPECT_EQ(PreferenceData::LineColor(), engine::Color::white());
}

TEST_F(PreferenceDataTest, FreshStoreAndClearedStoreReadDefaults)
{
    ExpectDefaults();
    // Each value written here differs from its default, so reading a default after DeleteAll
    // cannot be a leftover.
    PreferenceData::SetBackgroundValue(4);
    PreferenceData::SetSe(false);
    PreferenceData::SetLineWidthValue(2);
    PreferenceData::SetLineColorValue(2);
    PreferenceData::SetRecognizeAuto(false);
    PreferenceData::SetAutoReivewOn(false);
    PreferenceData::SetAutoReivewOff(false);
    PreferenceData::SetExternAppEnabledCallUrlScheme(u"辞書");
    EXPECT_EQ(PreferenceData::ExternAppEnabledCallUrlScheme(), u"辞書");
    EXPECT_EQ(PreferenceData::BackgroundValue(), 4);
    EXPECT_FALSE(PreferenceData::Se());
    EXPECT_FALSE(PreferenceData::AutoReivewOff());
    // The store is cleared directly, behind PreferenceData's back, so a value cached there would
    // show up as a failure.
    store->DeleteAll();
    ExpectDefaults();
}

TEST_F(PreferenceDataTest, WidthIndexRules)
{
    // Indexes 0 to 2 give 0.1, 0.2 and 0.3, and others fall back to 0.1. Writing 5 right after 2
    // shows that a bad index resets the width instead of leaving it at 0.3.
    const std::pair<int, float> writes[] = {{0, 0.1F}, {1, 0.2F}, {2, 0.3F}, {5, 0.1F}, {-1, 0.1F}, {3, 0.1F}};
    for (const auto& [index, width] : writes) {
        PreferenceData::SetLineWidthValue(index);
        EXPECT_FLOAT_EQ(PreferenceData::LineWidth(), width) << index;
    }
    // Widths between two steps count as the upper one: 0.15 reads as index 1 and 0.25 as index 2,
    // while 0.1 itself is still index 0.
    const std::pair<float, int> reads[] = {{0.05F, 0}, {0.1F, 0}, {0.15F, 1}, {0.2F, 1}, {0.25F, 2}, {0.3F, 2}};
    for (const auto& [width, index] : reads) {
        PreferenceData::SetLineWidth(width);
        EXPECT_EQ(PreferenceData::LineWidthValue(), index) << width;
    }
}

TEST_F(PreferenceDataTest, LineColorOfEachIndex)
{
    const std::pair<int, engine::Color> cases[] = {
        {0, {1, 1, 1, 1}}, {1, {1, 1, 0.43F, 1}}, {2, {1, 0.43F, 0.43F, 1}}, {3, {1, 1, 1, 1}}, {-1, {1, 1, 1, 1}}};
    // Index 3 follows index 2, so its white must come from a fallback and not from the previous
    // colour.
    for (const auto& [index, colour] : cases) {
        PreferenceData::SetLineColorValue(index);
        EXPECT_EQ(PreferenceData::LineColor(), colour) << index;
    }
}

TEST_F(PreferenceDataTest, FlagsAreTrueOnlyForOne)
{
    // The raw 2 bypasses the setter, which stores true as 1. Only that exact value reads back as
    // true.
    store->SetInt(PreferenceData::Key::SE, 2);
    EXPECT_FALSE(PreferenceData::Se());
    PreferenceData::SetSe(true);
    EXPECT_EQ(store->GetInt(PreferenceData::Key::SE), 1);
}

TEST_F(PreferenceDataTest, SaveWritesTheStoreToDisk)
{
    PreferenceData::SetLineColorValue(1);
    PreferenceData::Save();
    // A second store opened on the same path can know the value only from the file.
    platform::PreferenceStore reopened(folder / "preferences.json");
    EXPECT_EQ(reopened.GetInt(PreferenceData::Key::LINE_COLOR), 1);
}

} // namespace
