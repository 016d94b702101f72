/*
 * Checks the desktop services through their public calls: link opening, sharing, display metrics,
 * system and package details, and the plugin log switch. Link handler, SDL video subsystem and log
 * switch are reached through static or global calls and outlive a test, so a test that changes one
 * puts it back before it ends.
 */
#include <SDL.h>
#include <gtest/gtest.h>

#include <fstream>
#include <vector>

#include "DisplayMetrics.h"
#include "PackageManager.h"
#include "PlatformLog.h"
#include "QbUtility.h"
#include "ShareSheet.h"
#include "SystemInfo.h"
#include "TempFolder.h"
#include "UrlOpener.h"

namespace platform {
namespace {

TEST(UrlOpenerTest, OnlyWebAndMailLinksAreHandedOn)
{
    std::vector<std::string> opened;
    UrlOpener::SetHandler([&](const std::string& url) {
        opened.push_back(url);
        return true;
    });
    struct Case {
        const char* url;
        bool allowed;
    };
    // The scheme matches in either case, a web scheme with nothing after it is refused, and so is
    // a link holding a line break.
    const Case cases[] = {
        {"https://example.org/store/apps/details?id=x", true},
        {"HTTP://example.org", true},
        {"mailto:help@example.org?subject=%E3%81%82&body=a%0Ab", true},
        {"file:///etc/passwd", false},
        {"javascript:alert(1)", false},
        {"NoApp://lookup", false},
        {"https://", false},
        {"https://example.org/\nrm -rf", false},
        {"", false},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(UrlOpener::OpenURL(c.url), c.allowed) << c.url;
    }
    // The handler refers to the local vector, so it has to be removed before the vector goes out
    // of scope.
    UrlOpener::SetHandler(nullptr);
    // Three cases are allowed, so a count of 3 also shows that no refused link reached the
    // handler.
    EXPECT_EQ(opened.size(), 3u);
}

TEST(ShareSheetTest, CopiesTextAndLinkAndReportsTheScreenshot)
{
    // SDL's clipboard belongs to its video subsystem, so that has to be up before the text is
    // shared and read back.
    ASSERT_EQ(SDL_InitSubSystem(SDL_INIT_VIDEO), 0) << SDL_GetError();
    test::TempFolder temp;
    const auto image = (temp / "ShareImage.png").string();
    std::ofstream(image) << "png";

    const ShareSheet::Report report = ShareSheet::Share("#Quorrin2", "https://example.org/app", image);
    EXPECT_TRUE(report.copied);
    EXPECT_TRUE(report.imageFound);
    char* clipboard = SDL_GetClipboardText();
    EXPECT_STREQ(clipboard, "#Quorrin2 https://example.org/app");
    SDL_free(clipboard);

    const ShareSheet::Report missing = ShareSheet::Share("#Quorrin2", "", (temp / "none.png").string());
    EXPECT_FALSE(missing.imageFound);
    EXPECT_EQ(missing.clipboardText, "#Quorrin2");
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

TEST(DisplayMetricsTest, AnswersFromTheDisplayOnlyWhileThereIsOne)
{
    // This query has to come before SDL_InitSubSystem, and it relies on earlier tests having shut
    // the video subsystem down again.
    const DisplayMetrics headless = DisplayMetrics::Query();
    EXPECT_EQ(headless.widthPixels, 0);
    EXPECT_EQ(headless.densityDpi, 0);
    EXPECT_EQ(headless.density, 0);

    ASSERT_EQ(SDL_InitSubSystem(SDL_INIT_VIDEO), 0) << SDL_GetError();
    const DisplayMetrics shown = DisplayMetrics::Query();
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
    EXPECT_GT(shown.widthPixels, 0);
    EXPECT_GT(shown.heightPixels, 0);
    // A display may report no density, so the ratio is checked only when there is one. Density 1
    // stands for 160 dpi: 320 dpi would give 2.0.
    if (shown.densityDpi > 0) {
        EXPECT_NEAR(shown.density * 160, static_cast<float>(shown.densityDpi), 0.5f);
    }
}

TEST(SystemInfoTest, DescribesTheMachine)
{
    EXPECT_FALSE(SystemInfo::DeviceModel().empty());
    EXPECT_NE(SystemInfo::OperatingSystem().find("Linux"), std::string::npos) << SystemInfo::OperatingSystem();
}

TEST(PackageManagerTest, KnowsOnlyThisProgram)
{
    const PackageInfo info = PackageManager::getPackageInfo(PackageManager::getPackageName(), 0);
    EXPECT_EQ(info.versionName, "2.0.0");
    EXPECT_THROW(PackageManager::getPackageInfo("org.example.other", 0), PackageManager::NameNotFoundException);
}

TEST(QbUtilityTest, PluginLogSwitchSilencesNotesButNotErrors)
{
    QbUtility::settingNativePluginsLogEnabled(false);
    testing::internal::CaptureStderr();
    PlatformLog::Info("Test", "note");
    PlatformLog::Error("Test", "error");
    const std::string log = testing::internal::GetCapturedStderr();
    // Switched back on before the checks, so later tests log as usual.
    QbUtility::settingNativePluginsLogEnabled(true);
    EXPECT_EQ(log.find("note"), std::string::npos) << log;
    EXPECT_NE(log.find("[Test] error"), std::string::npos) << log;
}

} // namespace
} // namespace platform
