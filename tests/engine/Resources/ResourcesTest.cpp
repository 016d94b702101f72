/*
 * Loads text files through Resources and checks what comes back for good, missing, forbidden and
 * malformed ones, and when the cache lets go. The fixture writes a small folder of its own and
 * makes it the root, while an error sink collects messages for the tests to read. Root and cache
 * are static, so the two tests without the fixture call Reset before they look at the defaults.
 */
#include "Resources/Resources.h"
#include "Headless/HeadlessEngine.h"
#include "Log/Debug.h"
#include "Json/JsonUtility.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <fstream>

using namespace engine;
using ::testing::HasSubstr;

namespace {

class ResourcesTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // The test's name is part of the path, so tests running side by side in separate processes
        // do not delete each other's files.
        folder = std::filesystem::temp_directory_path() /
            ("quorrin-resources-" + std::to_string(::testing::UnitTest::GetInstance()->random_seed()) + "-" +
                ::testing::UnitTest::GetInstance()->current_test_info()->name());
        std::filesystem::create_directories(folder / "Json");
        // The first three bytes are the UTF-8 byte order mark, which must not reach the text.
        Write("Json/kanji.json", "\xEF\xBB\xBF{\"id\": 1}");
        Write("Add_kanji.txt", "漢字");
        // The byte FF cannot occur anywhere in valid UTF-8.
        Write("Json/broken.json", "{\"id\": \xFF}");
        Resources::SetRoot(folder);
        Debug::SetSink([this](LogType type, std::string_view message) {
            if (type == LogType::Error)
                errors.emplace_back(message);
        });
    }
    void TearDown() override { std::filesystem::remove_all(folder); }
    void Write(const std::string& name, const std::string& bytes)
    {
        // The stream is a temporary and closes at the end of the statement, so the file is
        // complete when Write returns.
        std::ofstream(folder / name, std::ios::binary) << bytes;
    }

    HeadlessEngine headless;
    std::filesystem::path folder;
    std::vector<std::string> errors;
};

TEST_F(ResourcesTest, LoadsTextByPathWithoutExtensionAndDropsTheByteOrderMark)
{
    const auto json = Resources::Load<TextAsset>("Json/kanji");
    const auto text = Resources::Load<TextAsset>("Add_kanji");
    ASSERT_TRUE(json && text);
    EXPECT_EQ(json->text(), "{\"id\": 1}");
    EXPECT_EQ(json->name(), "kanji");
    EXPECT_EQ(text->text16(), u"漢字");
    // Compares pointers: a second load gives the same object, not an equal copy.
    EXPECT_EQ(Resources::Load<TextAsset>("Json/kanji"), json);
}

TEST_F(ResourcesTest, MissingOrUnsafePathsComeBackEmpty)
{
    // The last path would lead back to an existing file inside the root, and is refused all the
    // same.
    for (const char* path : {"Json/none", "", "../secret", "/etc/passwd", "Json/../Add_kanji"})
        EXPECT_EQ(Resources::Load<TextAsset>(path), nullptr) << path;
}

TEST_F(ResourcesTest, MalformedTextIsRefusedWithAnErrorNamingItsPath)
{
    EXPECT_EQ(Resources::Load<TextAsset>("Json/broken"), nullptr);
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_THAT(errors[0], HasSubstr("'Json/broken' is not valid UTF-8"));
}

TEST_F(ResourcesTest, UnloadUnusedAssetsDropsOnlyWhatNobodyHolds)
{
    auto held = Resources::Load<TextAsset>("Json/kanji");
    // The result is dropped at once, so only the cache still holds this asset.
    Resources::Load<TextAsset>("Add_kanji");
    EXPECT_EQ(Resources::cachedCount(), 2u);
    Resources::UnloadUnusedAssets();
    EXPECT_EQ(Resources::cachedCount(), 1u);
    held.reset();
    Resources::UnloadUnusedAssets();
    EXPECT_EQ(Resources::cachedCount(), 0u);
}

TEST(ResourcesDefaultTest, RootIsTheBuildsResourceFolderUntilSet)
{
    Resources::Reset();
    EXPECT_EQ(Resources::root(), std::filesystem::path(QUORRIN_RESOURCE_DIR));
}

TEST(ResourcesDefaultTest, FindsTheKanjiListTheBuildMadeFromTheFont)
{
    Resources::Reset();
    const auto kanji = Resources::Load<TextAsset>("Add_kanji");
    ASSERT_NE(kanji, nullptr);
    EXPECT_NE(kanji->text16().find(u'漢'), std::u16string::npos);
    Resources::Reset();
}

} // namespace
