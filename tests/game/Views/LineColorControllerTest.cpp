// The pen-colour icon: the stored index shown, the cycle white -> yellow -> red -> white (an unknown
// stored index starts it over), and the preferences saved when the icon goes away.
#include "Views/LineColorController.h"
#include "Data/PreferenceData.h"
#include "PreferenceStore.h"
#include "engine/UiFixture.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>

namespace game::test {
namespace {

class LineColorControllerTest : public uitest::UiFixture {
protected:
    void SetUp() override
    {
        // The base fixture comes first because the icon is created under its canvas.
        UiFixture::SetUp();
        // The folder carries the name of the running test, so tests of this fixture do not share a
        // preference file. Anything left there by an earlier run is removed before the store is
        // opened.
        folder = std::filesystem::temp_directory_path() /
            ("quorrin-line-color-" + std::string(testing::UnitTest::GetInstance()->current_test_info()->name()));
        std::filesystem::remove_all(folder);
        store = std::make_unique<platform::PreferenceStore>(folder / "preferences.json");
        PreferenceData::UseStore(store.get());
        icon = MakeImage("LineColor", canvasObject, {0, 0}, {60, 60});
        controller = icon->gameObject().AddComponent<LineColorController>();
        controller->target = icon;
        // The order matters: the stored index picks the sprite, so 0 is white, 1 yellow and 2 red.
        for (const char* name : {"white", "yellow", "red"})
            controller->sprites.push_back(std::make_shared<engine::Sprite>(name, nullptr));
    }
    void TearDown() override
    {
        // The preferences hold a plain pointer to the store, which the fixture owns, so it is
        // taken back while the store still exists.
        PreferenceData::UseStore(nullptr);
        std::filesystem::remove_all(folder);
        UiFixture::TearDown();
    }

    std::string Shown() const { return icon->sprite() ? icon->sprite()->name() : "none"; }

    std::filesystem::path folder;
    std::unique_ptr<platform::PreferenceStore> store;
    engine::Image* icon = nullptr;
    LineColorController* controller = nullptr;
};

TEST_F(LineColorControllerTest, InitializeShowsTheStoredColourAndSetShowsWithoutStoring)
{
    PreferenceData::SetLineColorValue(2);
    controller->Initialize();
    EXPECT_EQ(controller->Value(), 2);
    EXPECT_EQ(Shown(), "red");
    // Setting the value on the controller changes only what is shown; the stored index must still
    // be 2 afterwards.
    controller->SetLineColorValue(1);
    EXPECT_EQ(Shown(), "yellow");
    EXPECT_EQ(PreferenceData::LineColorValue(), 2);
    controller->SetLineColorValue(7);
    EXPECT_EQ(Shown(), "white") << "an index without an icon shows white, the colour it draws";
}

TEST_F(LineColorControllerTest, AutoChangeCyclesTheStoredColour)
{
    struct Step {
        int stored;
        int next;
        engine::Color color;
        const char* icon;
    };
    const engine::Color yellow {1.0F, 1.0F, 0.43F, 1.0F}, red {1.0F, 0.43F, 0.43F, 1.0F};
    // The last two rows start from indexes outside the three colours, one above and one below the
    // range; both lead to white at index 0, as the step from red does.
    const Step steps[] = {
        {0, 1, yellow, "yellow"},
        {1, 2, red, "red"},
        {2, 0, engine::Color::white(), "white"},
        {5, 0, engine::Color::white(), "white"},
        {-1, 0, engine::Color::white(), "white"},
    };
    for (const Step& step : steps) {
        PreferenceData::SetLineColorValue(step.stored);
        // One call has to do everything: return the new colour, store the next index and change
        // the icon. The lines after it check that these agree.
        EXPECT_EQ(controller->AutoChangeColor(), step.color) << "from " << step.stored;
        EXPECT_EQ(PreferenceData::LineColorValue(), step.next) << "from " << step.stored;
        EXPECT_EQ(controller->Value(), step.next) << "from " << step.stored;
        EXPECT_EQ(controller->GetColor(), step.color) << "from " << step.stored;
        EXPECT_EQ(Shown(), step.icon) << "from " << step.stored;
    }
}

TEST_F(LineColorControllerTest, GoingAwaySavesThePreferences)
{
    controller->AutoChangeColor();
    // The changed colour is only in memory so far; the file must not appear before the icon is
    // gone.
    EXPECT_FALSE(std::filesystem::exists(store->File()));
    engine::Destroy(&icon->gameObject());
    // The destruction takes effect while a frame runs, so the file is looked for only after it.
    Frame();
    ASSERT_TRUE(std::filesystem::exists(store->File()));
    // A second store opened on the same file reads what was really written, not the values held in
    // memory by the first. A fresh store counts as white, so one step leaves 1.
    EXPECT_EQ(platform::PreferenceStore(store->File()).GetInt(PreferenceData::Key::LINE_COLOR), 1);
}

} // namespace
} // namespace game::test
