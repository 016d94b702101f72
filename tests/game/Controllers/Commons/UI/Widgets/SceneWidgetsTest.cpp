// The scene background that follows the player's setting, and the menu button's faces.
#include "Controllers/Commons/UI/Widgets/BackgroundImageController.h"
#include "Controllers/Commons/UI/Widgets/MenuButtonController.h"
#include "Core/GameObject.h"
#include "Data/PreferenceData.h"
#include "Sprites/SpriteLibrary.h"
#include "UI/Button.h"
#include "UI/Image.h"
#include "UI/Text.h"
#include "game/Support/GameWorld.h"
#include "game/Support/TempPreferences.h"

#include <gtest/gtest.h>

namespace game::test {
namespace {

using BG = BackgroundResourcesManager::BGKey::Type;

// Both members are constructed before SetUp runs, so the preferences object is already in place
// when the world boots.
class SceneWidgetsTest : public testing::Test {
protected:
    void SetUp() override { world.BootToTitle(); }

    // Builds a background as a scene would hold it. Image and key have to be set before the frame,
    // because Start reads them when it loads the picture; the player's setting must likewise be
    // stored before this is called.
    BackgroundImageController* MakeBackground(BG sceneKey)
    {
        engine::GameObject* object = engine::GameObject::Create("Background");
        auto* background = object->AddComponent<BackgroundImageController>();
        background->backgroundImage = object->AddComponent<engine::Image>();
        background->key = sceneKey;
        world.Frames(1); // Start reloads
        return background;
    }

    GameWorld world;
    TempPreferences preferences;
};

TEST_F(SceneWidgetsTest, BackgroundFollowsTheSetting)
{
    struct Case {
        int setting;
        BG sceneKey;
        const char* shown;
    };
    // Setting 0 leaves the choice to the scene's key. A higher setting n picks the picture
    // numbered n - 1 whatever the key is: 3 gives bg_color_02 and 10 gives bg_color_09.
    const Case cases[] = {
        {0, BG::bg_color_05, "Textures/Backgrounds/bg_color_05"}, // the scene's own
        {0, BG::default_, "Textures/Backgrounds/default_"},
        {3, BG::bg_color_05, "Textures/Backgrounds/bg_color_02"}, // the player's, in every scene
        {3, BG::default_, "Textures/Backgrounds/bg_color_02"},
        {10, BG::bg_color_00, "Textures/Backgrounds/bg_color_09"},
    };
    for (const Case& c : cases) {
        // Stored before the background is made, since the setting is read while it loads.
        PreferenceData::SetBackgroundValue(c.setting);
        BackgroundImageController* background = MakeBackground(c.sceneKey);
        SCOPED_TRACE(c.shown);
        EXPECT_EQ(static_cast<int>(background->bgType), c.setting);
        // Stops the test here if nothing was loaded, because the next lines dereference the
        // sprite.
        ASSERT_NE(background->backgroundImage->sprite(), nullptr);
        EXPECT_EQ(background->backgroundImage->sprite()->name(), c.shown);
        EXPECT_EQ(background->backgroundImage->type(), engine::Image::Type::Simple);
    }
}

TEST_F(SceneWidgetsTest, ForcedBackgroundAndMissingPicture)
{
    PreferenceData::SetBackgroundValue(3);
    BackgroundImageController* background = MakeBackground(BG::bg_color_05);
    // Without force the player's setting wins over the key passed in, so setting 3 still shows
    // bg_color_02.
    background->LoadBackground(BG::bg_color_07, false);
    EXPECT_EQ(background->backgroundImage->sprite()->name(), "Textures/Backgrounds/bg_color_02") << "not forced";
    background->LoadBackground(BG::bg_color_07, true);
    EXPECT_EQ(background->backgroundImage->sprite()->name(), "Textures/Backgrounds/bg_color_07");
    // This key has no picture. Even a forced load must then keep the sprite from the previous call
    // and not clear the image.
    background->LoadBackground(BackgroundResourcesManager::BGKey::GetType(11), true);
    EXPECT_EQ(background->backgroundImage->sprite()->name(), "Textures/Backgrounds/bg_color_07")
        << "a missing picture shows nothing new";

    // The same rule on the way through the setting: a stored value without a picture leaves the
    // last one, bg_color_07, on screen.
    PreferenceData::SetBackgroundValue(11);
    background->ReLoad();
    EXPECT_EQ(background->backgroundImage->sprite()->name(), "Textures/Backgrounds/bg_color_07");
}

class MenuButtonTest : public SceneWidgetsTest {
protected:
    // The base SetUp has to come first, as it boots the world in which the objects are created.
    // The Button is added before the controller because the controller takes its button from its
    // own object.
    void SetUp() override
    {
        SceneWidgetsTest::SetUp();
        engine::GameObject* object = engine::GameObject::Create("MenuButton");
        object->AddComponent<engine::Button>();
        menu = object->AddComponent<MenuButtonController>();
        menu->targetText = engine::GameObject::Create("Text", object)->AddComponent<engine::Text>();
        menu->targetIconImage = engine::GameObject::Create("Icon", object)->AddComponent<engine::Image>();
        // Loops over the addresses of the four fields, so the assignment fills the controller's
        // own members and not copies.
        for (engine::SpritePtr* sprite :
            {&menu->starSprite, &menu->crownSprite, &menu->lockSprite, &menu->subMenuSprite})
            *sprite = engine::SpriteLibrary::MissingPicture("icon");
    }

    // These helpers read each object's own active flag and the button's enabled flag, which are
    // the three things a face may change.
    bool TextShown() const { return menu->targetText->gameObject().activeSelf(); }
    bool IconShown() const { return menu->targetIconImage->gameObject().activeSelf(); }
    bool ButtonOn() const { return menu->button->enabled(); }

    MenuButtonController* menu = nullptr;
};

// Goes through the faces one after another on the same button. Text and number show the text part,
// the others the icon, and each change hides the other part.
TEST_F(MenuButtonTest, EachFaceShowsTextOrIconAndSetsTheButton)
{
    ASSERT_NE(menu->button, nullptr) << "taken from its object";
    menu->SetLockIcon();
    EXPECT_FALSE(TextShown());
    EXPECT_TRUE(IconShown());
    EXPECT_EQ(menu->targetIconImage->sprite(), menu->lockSprite);
    EXPECT_FALSE(ButtonOn()) << "a locked button takes no clicks";

    menu->SetText(u"読み");
    EXPECT_TRUE(TextShown());
    EXPECT_FALSE(IconShown());
    EXPECT_EQ(menu->targetText->text(), u"読み");
    EXPECT_TRUE(ButtonOn()) << "unlocked again";

    // Locks again before the next face. Otherwise the button would still be on from SetText and
    // the check could not show that SetNumber turns it on itself; the star is tested the same way.
    menu->SetLockIcon();
    menu->SetNumber(12);
    EXPECT_EQ(menu->targetText->text(), u"12");
    EXPECT_TRUE(ButtonOn());

    menu->SetLockIcon();
    menu->SetStarIcon();
    EXPECT_EQ(menu->targetIconImage->sprite(), menu->starSprite);
    EXPECT_TRUE(ButtonOn());
    menu->SetCrownIcon();
    EXPECT_EQ(menu->targetIconImage->sprite(), menu->crownSprite);
}

TEST_F(MenuButtonTest, SubMenuChangesOnlyThePicture)
{
    menu->SetLockIcon();
    // Hides the icon while the button is locked, a state that no other face leaves behind. If
    // SetSubMenu showed the icon or enabled the button, one of the checks below would notice.
    menu->targetIconImage->gameObject().SetActive(false);
    menu->SetSubMenu();
    EXPECT_EQ(menu->targetIconImage->sprite(), menu->subMenuSprite);
    EXPECT_FALSE(IconShown()) << "visibility unchanged";
    EXPECT_FALSE(ButtonOn()) << "button unchanged";
    EXPECT_FALSE(TextShown());
}

TEST_F(MenuButtonTest, TheHiddenPartMayBeMissing)
{
    // SetText needs the text part but only hides the icon, so a null icon must be skipped. The
    // second half reverses this: the text is null and a new icon takes the picture.
    menu->targetIconImage = nullptr;
    menu->SetText(u"書き");
    EXPECT_EQ(menu->targetText->text(), u"書き");
    menu->targetText = nullptr;
    menu->targetIconImage = engine::GameObject::Create("Icon2")->AddComponent<engine::Image>();
    menu->SetStarIcon();
    EXPECT_EQ(menu->targetIconImage->sprite(), menu->starSprite);
}

} // namespace
} // namespace game::test
