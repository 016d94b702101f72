// The desktop answers of the phone's platform helpers: the version name of the build, and bar
// requests that only the layouts asking to show a bar make.
#include "Plugins/NavigationBar.h"
#include "Plugins/StatusBar.h"
#include "Plugins/VersionPlugin.h"

#include "Core/GameObject.h"
#include "Headless/HeadlessEngine.h"
#include "SystemBars.h"
#include "Text/Utf.h"
#include "Utility/MailUtility.h"

#include <gtest/gtest.h>

#include <regex>
#include <string>
#include <type_traits>

namespace game {
namespace {

using platform::SystemBars;

TEST(VersionPluginTest, TheSupportMailQuotesTheVersionOfTheBuild)
{
    const std::string version = engine::ToUtf8(VersionPlugin::GetBundleVersion());
    // The whole string has to match, so exactly three groups of digits with dots between them pass
    // and any suffix fails.
    EXPECT_TRUE(std::regex_match(version, std::regex(R"(\d+\.\d+\.\d+)"))) << version;
    // The line break after the version makes sure that nothing follows it on its line in the mail.
    EXPECT_NE(MailUtility::CreateMailBody().find(u"・アプリバージョン：" + VersionPlugin::GetBundleVersion() + u"\n"),
        std::u16string::npos);
}

// Brings up a layout with one bar component. The object is inactive while the component is added
// and its flag set, so the flag already has its value when the layout becomes active.
template <class Bar>
void Load(bool show)
{
    engine::GameObject* layout = engine::GameObject::Create("Layout");
    layout->SetActive(false);
    Bar* bar = layout->AddComponent<Bar>();
    // The two bars name their flag differently. With if constexpr the branch for the other bar is
    // not instantiated, where a plain if would need both names in each class.
    if constexpr (std::is_same_v<Bar, NavigationBar>)
        bar->ShowNavigationBar = show;
    else
        bar->ShowStatusBar = show;
    layout->SetActive(true);
}

TEST(SystemBarsTest, ALoadedLayoutShowsItsBarOnlyWhenItAsksTo)
{
    engine::HeadlessEngine headless;
    // The bar states are static, so both are set to a known start first.
    SystemBars::SetNavigationBarState(SystemBars::States::Hidden);
    SystemBars::SetStatusBarState(SystemBars::States::Hidden);

    Load<NavigationBar>(false);
    Load<StatusBar>(false);
    EXPECT_EQ(SystemBars::navigationBarState(), SystemBars::States::Hidden) << "unset leaves the bar alone";
    EXPECT_EQ(SystemBars::statusBarState(), SystemBars::States::Hidden);

    // Only the navigation bar may change here; the status bar has to stay hidden until its own
    // layout asks.
    Load<NavigationBar>(true);
    EXPECT_EQ(SystemBars::navigationBarState(), SystemBars::States::Visible);
    EXPECT_EQ(SystemBars::statusBarState(), SystemBars::States::Hidden);
    Load<StatusBar>(true);
    EXPECT_EQ(SystemBars::statusBarState(), SystemBars::States::Visible);
}

} // namespace
} // namespace game
