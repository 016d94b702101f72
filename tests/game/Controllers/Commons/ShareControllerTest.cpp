// Sharing: the old screenshot deleted, the capture asked for, touches blocked while the file is awaited,
// then the share sheet called with text, link and image in that order; or, when the file never comes,
// touches freed again after the time-out without a share.
#include "Controllers/Commons/ShareController.h"

#include "Controllers/Overlay/ImageFadeController.h"
#include "Core/GameObject.h"
#include "DataFolder.h"
#include "Log/Debug.h"
#include "Render/RenderDevice.h"
#include "Render/ScreenCapture.h"
#include "UI/UISystem.h"
#include "game/Support/GameWorld.h"
#include "engine/ScopedRenderDevice.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <set>
#include <string>
#include <vector>

namespace game::test {
namespace {

// A file system and share sheet of the test's own; a capture writes its file after writeAfter
// existence checks (or never, when negative).
struct FakePlatform {
    std::set<std::string> files;
    std::vector<std::string> calls;
    // Zero or more counts down the checks made after a capture; a negative value means the file
    // never appears.
    int writeAfter = 2;
    std::string captured;
    // Noted inside the share call itself, since looking after Share has finished could not tell
    // whether the block was lifted before or after the sheet opened.
    bool blockedAtShare = false;

    // The lambdas hold the address of this struct, so it must not be moved once its services have
    // been handed out.
    ShareController::Services Services()
    {
        ShareController::Services services;
        services.persistentDataPath = [] { return std::string("/data"); };
        services.fileExists = [this](const std::string& path) {
            // Checks made before a capture do not count, as captured is still empty. With
            // writeAfter 2 the first two checks lower it to 1 and 0, and the third inserts the
            // file and reports it in the same call. The counter is then -1, so the file is
            // inserted just once.
            if (!captured.empty() && writeAfter >= 0 && writeAfter-- == 0)
                files.insert("/data/" + captured);
            return files.contains(path);
        };
        services.deleteFile = [this](const std::string& path) {
            calls.push_back("delete " + path);
            // The old entry really has to go: if it stayed, the first check after the capture
            // would take the old picture for the new one.
            files.erase(path);
        };
        services.captureScreenshot = [this](const std::string& fileName) {
            calls.push_back("capture " + fileName);
            captured = fileName;
        };
        services.shareSheet = [this](const std::string& text, const std::string& link, const std::string& image) {
            calls.push_back("share " + text + " | " + link + " | " + image);
            blockedAtShare = GameWorld::Fade().IsFadeOut();
        };
        return services;
    }
};

ShareController* MakeShare(FakePlatform& fake)
{
    auto* share = engine::GameObject::Create("ShareButton")->AddComponent<ShareController>();
    // The services are replaced before Share is called, so none of these calls reaches the real
    // platform.
    share->services = fake.Services();
    return share;
}

TEST(ShareControllerTest, ReplacesTheOldScreenshotWaitsForTheNewOneAndSharesIt)
{
    GameWorld world;
    world.BootToTitle();
    FakePlatform fake;
    fake.files.insert("/data/ShareImage.png"); // from an earlier share
    // Share deletes and asks for the capture before it returns; the two calls are there without a
    // frame having run. What follows takes frames, as the fake shows its file at the third check.
    MakeShare(fake)->Share();

    ASSERT_EQ(fake.calls.size(), 2u);
    EXPECT_EQ(fake.calls[0], "delete /data/ShareImage.png");
    EXPECT_EQ(fake.calls[1], "capture ShareImage.png");
    EXPECT_TRUE(GameWorld::Fade().IsFadeOut()) << "touches blocked while waiting";
    world.Frames(1);
    EXPECT_EQ(fake.calls.size(), 2u) << "still waiting for the file";
    world.Frames(2);

    ASSERT_EQ(fake.calls.size(), 3u);
    EXPECT_EQ(fake.calls[2], "share #Quorrin2 | " + ShareController::StoreLink() + " | /data/ShareImage.png");
    EXPECT_FALSE(fake.blockedAtShare) << "the block is lifted before the sheet opens";
    EXPECT_FALSE(GameWorld::Fade().IsFadeOut());
    EXPECT_NE(ShareController::StoreLink().find("/store/apps/details?id=com.tolvak.bex42"), std::string::npos);
}

TEST(ShareControllerTest, AScreenshotThatNeverComesFreesTheTouchesAfterTheTimeOut)
{
    GameWorld world;
    world.BootToTitle();
    FakePlatform fake;
    fake.writeAfter = -1;
    engine::Debug::SetLoggerEnabled(true); // boot switched it off
    MakeShare(fake)->Share();

    // The time-out runs in real time. With the 5 seconds named in the log line, the two looks fall
    // at about 4.5 and 5.5 seconds.
    world.headless.RunForRealtime(ShareController::ScreenshotTimeoutSeconds - 0.5f);
    EXPECT_TRUE(GameWorld::Fade().IsFadeOut());
    world.headless.RunForRealtime(1.0f);
    EXPECT_FALSE(GameWorld::Fade().IsFadeOut());
    // The two calls are the delete and the capture. No old file existed here, so the delete is
    // requested without one.
    EXPECT_EQ(fake.calls.size(), 2u) << "nothing shared";
    EXPECT_EQ(world.CountLines("@@@ Share: no screenshot after 5 seconds: /data/ShareImage.png"), 1);
}

TEST(ShareControllerTest, AShareCutShortByItsObjectFreesTheTouches)
{
    GameWorld world;
    world.BootToTitle();
    FakePlatform fake;
    // The file never appears, so the share is still waiting when its object is destroyed. The
    // touches have to be freed by that destruction; the time-out can no longer do it once the
    // routine is gone.
    fake.writeAfter = -1;
    ShareController* share = MakeShare(fake);
    share->Share();
    world.Frames(1);
    engine::Object::Destroy(share->gameObject());
    world.Frames(1);
    EXPECT_FALSE(GameWorld::Fade().IsFadeOut());
}

TEST(ShareControllerTest, ThePlatformCaptureWritesTheFileThatIsShared)
{
    GameWorld world;
    // The real capture needs a render device to read its picture from, so one is set up before the
    // boot.
    enginetest::ScopedRenderDevice device(engine::PixelSize {640, 1136});
    ASSERT_TRUE(device);
    world.BootToTitle();
    // The capture gets a bare file name, so its base folder has to be the folder in which the
    // controller looks for the file.
    engine::ScreenCapture::SetBaseFolder(platform::DataFolder::Path().string());
    const std::string image = platform::DataFolder::Path().string() + "/ShareImage.png";
    std::filesystem::create_directories(platform::DataFolder::Path());
    std::ofstream(image) << "old";

    auto* share = engine::GameObject::Create("ShareButton")->AddComponent<ShareController>();
    std::vector<std::string> shared;
    // Only the share sheet is replaced; the delete, the check and the capture stay those of the
    // platform.
    share->services.shareSheet = [&](const std::string&, const std::string&, const std::string& path) {
        shared.push_back(path);
    };
    share->Share();
    world.Frames(2);
    engine::ScreenCapture::SetBaseFolder("");

    ASSERT_EQ(shared, std::vector<std::string> {image});
    std::ifstream file(image, std::ios::binary);
    // A PNG file starts with one non-text byte followed by the letters PNG, hence the offset of 1
    // below. The zeroed buffer keeps the comparison defined for a shorter file, such as the three
    // bytes of the old one.
    char signature[4] = {};
    file.read(signature, 4);
    EXPECT_EQ(std::string(signature + 1, 3), "PNG") << "the new screenshot, not the old file";
}

} // namespace
} // namespace game::test
