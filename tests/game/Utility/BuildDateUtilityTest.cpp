/*
 * Checks that the build date string has the form of date, space, hours and minutes, and that a
 * label wired to the component gets it, with "Build:" in front, once a frame has run.
 */
#include "Utility/BuildDateUtility.h"
#include "Headless/HeadlessEngine.h"
#include "Scene/SceneManager.h"
#include "Utility/BuildDateString.h"

#include <gtest/gtest.h>

#include <regex>

namespace game {
namespace {

TEST(BuildDateUtilityTest, LabelShowsTheBuildDateOnStart)
{
    const std::string date(BuildDateString::testBuildDateString.begin(), BuildDateString::testBuildDateString.end());
    EXPECT_TRUE(std::regex_match(date, std::regex(R"(\d{4}/\d{2}/\d{2} \d{2}:\d{2})"))) << date;

    engine::HeadlessEngine headless;
    engine::SceneManager::RegisterScene("Boot", [](engine::Scene) {});
    headless.Boot("Boot");
    engine::GameObject* object = engine::GameObject::Create("BuildDate");
    auto* label = object->AddComponent<engine::Text>();
    // The label is wired before any frame runs, so it is still empty at the first check and filled
    // by the Step after it.
    object->AddComponent<BuildDateUtility>()->buildDateTextComponent = label;
    EXPECT_EQ(label->text(), u"");
    headless.Step();
    EXPECT_EQ(label->text(), u"Build:" + BuildDateString::testBuildDateString);
}

} // namespace
} // namespace game
