/*
 * Exercises the file storage singleton on a real folder tree: creating the data folder, clearing
 * left-over temporary files, saving, loading, appending and failing. Relative names such as
 * V120A/n.dat resolve below root/DAT, and the fixture's helpers look into the same tree directly,
 * so results are judged by what is on disk as well as by what the storage returns. A missing file
 * is an ordinary empty result, while unreadable content and failed writes reach the caller as
 * exceptions.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "Framework/Storage/File/FileStorageManager.h"
#include "Framework/Storage/File/IOException.h"
#include "game/Data/File/SaveFolderFixture.h"

namespace game::test {
namespace {

class FileStorageManagerTest : public SaveFolderFixture {
protected:
    void SetUp() override
    {
        SaveFolderFixture::SetUp();
        CaptureLog();
    }
};

TEST_F(FileStorageManagerTest, FirstStartCreatesTheDataFolderOnly)
{
    FileStorageManager& storage = FileStorageManager::Instance();
    EXPECT_EQ(storage.AbsoluteDataPath(), root.string() + "/DAT");
    EXPECT_TRUE(std::filesystem::is_directory(root / "DAT"));
    // The logged text says that neither of the two folders exists, in line with the two false
    // answers below.
    EXPECT_TRUE(Logged("[/FDB],[/FDB2]とも存在しない"));
    EXPECT_FALSE(storage.CheckV120SaveDataDirectoryExists());
    EXPECT_FALSE(storage.CheckPreviousSaveDataDirectoryExists());
    EXPECT_EQ(storage.MakeAbsolutePath("V120A/a.dat"), root.string() + "/DAT/V120A/a.dat");
}

TEST_F(FileStorageManagerTest, OpeningTheDataFolderRemovesStaleTemporaryFilesOnly)
{
    const auto create = [](const std::filesystem::path& path) {
        std::filesystem::create_directories(path.parent_path());
        std::ofstream(path) << "x";
    };
    const std::filesystem::path folder = root / "DAT" / "V120A";
    create(folder / ".UserDatas2.dat.tmp-a1B2c3");
    create(root / "DAT" / ".Other.dat.tmp-ZZZZZZ");
    // Near misses of the removed pattern, which is a dot, a name, .tmp- and six characters: the
    // second lacks the leading dot, the third has four characters at the end, and the fourth has
    // no name before .tmp-.
    for (const char* kept : {"UserDatas2.dat", "UserDatas2.dat.tmp-a1B2c3", ".UserDatas2.dat.tmp-a1B2", ".tmp-a1B2c3"})
        create(folder / kept);
    // Opening the folder triggers the clean-up, so the files must be in place before this call.
    FileStorageManager::Instance().AbsoluteDataPath();
    EXPECT_FALSE(std::filesystem::exists(folder / ".UserDatas2.dat.tmp-a1B2c3"));
    EXPECT_FALSE(std::filesystem::exists(root / "DAT" / ".Other.dat.tmp-ZZZZZZ"));
    EXPECT_EQ(FilesInSaveFolder(),
        (std::vector<std::string> {".UserDatas2.dat.tmp-a1B2", ".tmp-a1B2c3", "UserDatas2.dat",
            "UserDatas2.dat.tmp-a1B2c3"}));
}

TEST_F(FileStorageManagerTest, MissingFileLoadsAsNoneWithoutTheHook)
{
    bool hookCalled = false;
    const FileStorageManager::ByteHook hook = [&](std::span<const std::uint8_t> bytes) {
        hookCalled = true;
        return FileStorageManager::Bytes(bytes.begin(), bytes.end());
    };
    EXPECT_FALSE(FileStorageManager::Instance().LoadInObject<std::int32_t>("V120A/none.dat", hook).IsDefined());
    EXPECT_FALSE(hookCalled);
    // Deleting a file that does not exist must pass without an exception.
    FileStorageManager::Instance().Delete("V120A/none.dat");
}

TEST_F(FileStorageManagerTest, SavesWholeFilesAndHandsLoadErrorsToTheCaller)
{
    FileStorageManager& storage = FileStorageManager::Instance();
    const std::string path = storage.Save("V120A/n.dat", std::int32_t {200}, {});
    EXPECT_EQ(path, root.string() + "/DAT/V120A/n.dat");
    // 200 is above 127, the largest signed byte, so it takes the 16-bit form: 0xd1, then 0x00c8.
    EXPECT_EQ(ReadFile("n.dat"), (std::vector<std::uint8_t> {0xd1, 0x00, 0xc8}));
    EXPECT_EQ(storage.LoadInObject<std::int32_t>("V120A/n.dat", {}).Get(), 200);
    storage.Save("V120A/n.dat", std::string_view("\xc1"));
    EXPECT_THROW(storage.LoadInObject<std::int32_t>("V120A/n.dat", {}), MessagePackFormatError);

    storage.Append("V120A/log.txt", [](std::ostream& out) { out << "a"; });
    EXPECT_THROW(storage.Append("V120A/log.txt",
                     [](std::ostream& out) {
                         out << "b";
                         throw IOException("stop");
                     }),
        IOException);
    // Appending is not undone on failure: the b written before the exception stays behind the
    // earlier a.
    EXPECT_EQ(ReadFile("log.txt"), (std::vector<std::uint8_t> {'a', 'b'}));
}

TEST_F(FileStorageManagerTest, AFailedWriteRaisesAndLeavesNothingBehind)
{
    FileStorageManager& storage = FileStorageManager::Instance();
    storage.Save("V120A/n.dat", std::int32_t {1}, {});
    // A directory with content now occupies the target name, so no file can take its place. The
    // listing below then proves that no temporary file was left over.
    std::filesystem::create_directories(SaveFile("blocked.dat") / "inside");
    EXPECT_THROW(storage.Save("V120A/blocked.dat", std::int32_t {2}, {}), IOException);
    EXPECT_EQ(FilesInSaveFolder(), (std::vector<std::string> {"blocked.dat", "n.dat"}));
    EXPECT_EQ(storage.LoadInObject<std::int32_t>("V120A/n.dat", {}).Get(), 1);
}

} // namespace
} // namespace game::test
