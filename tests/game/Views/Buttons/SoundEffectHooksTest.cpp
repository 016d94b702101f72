// The sound hooks of buttons, drop-downs and toggles: one sound per choice in a toggle group, none
// while the screen sets toggles from stored settings, every change for a lone toggle.
#include "Audio/AudioPlayer.h"
#include "Core/GameObject.h"
#include "UI/Button.h"
#include "UI/Dropdown.h"
#include "UI/Toggle.h"
#include "UI/ToggleGroup.h"
#include "Views/Buttons/ButtonSE.h"
#include "Views/Buttons/DropdownSE.h"
#include "Views/Buttons/ToggleSE.h"
#include "game/Support/GameWorld.h"

#include <gtest/gtest.h>

#include <vector>

namespace game::test {
namespace {

using SE = SEResourcesManager::SEKey::Type;

class SoundEffectHooksTest : public testing::Test {
protected:
    void SetUp() override { world.BootToTitle(); }

    // The shared player's count only means something as a difference, so tests call Count just
    // before the action and Plays after it.
    int Plays() const { return engine::AudioPlayer::Shared().playCount() - start; }
    void Count() { start = engine::AudioPlayer::Shared().playCount(); }
    // A toggle with its sound component set up before the component's creation step.
    static engine::Toggle* MakeToggle(engine::ToggleGroup* group, bool isToggleGroup)
    {
        engine::GameObject* object = engine::GameObject::Create("Toggle");
        auto* toggle = object->AddComponent<engine::Toggle>();
        // Without a group the toggle stands alone, and switching it does not affect any other.
        if (group)
            toggle->SetGroup(group);
        // The object is switched off while the sound component is added, so its key and group flag
        // are set before activation runs its creation step.
        object->SetActive(false);
        auto* sound = object->AddComponent<ToggleSE>();
        sound->key = SE::se_botan;
        sound->isToggleGroup = isToggleGroup;
        object->SetActive(true);
        return toggle;
    }

    GameWorld world;
    int start = 0;
};

TEST_F(SoundEffectHooksTest, ToggleGroupPlaysOnePerChoiceAndNoneWhileSkipping)
{
    auto* group = engine::GameObject::Create("Group")->AddComponent<engine::ToggleGroup>();
    std::vector<engine::Toggle*> toggles;
    for (int i = 0; i < 3; ++i)
        toggles.push_back(MakeToggle(group, true));
    // Makes a first choice before counting starts, so the next choice has a toggle to switch off.
    toggles[0]->SetIsOn(true);

    Count();
    // Choosing the third toggle makes the group switch the first one off. That is two changes, but
    // only the one switched on may sound.
    toggles[2]->SetIsOn(true);
    EXPECT_EQ(Plays(), 1) << "the one switched off is silent";
    EXPECT_EQ(engine::AudioPlayer::Shared().lastPlayed(), "Sounds/SE/se_botan");

    // A choice changes two toggles, so all three are told to skip and it does not matter which
    // ones change.
    for (engine::Toggle* toggle : toggles)
        toggle->GetComponent<ToggleSE>()->SetIsSkip(true);
    Count();
    toggles[1]->SetIsOn(true);
    EXPECT_EQ(Plays(), 0) << "settings shown without sound";
}

TEST_F(SoundEffectHooksTest, LoneTogglePlaysOnEveryChange)
{
    engine::Toggle* toggle = MakeToggle(nullptr, false);
    Count();
    toggle->SetIsOn(true);
    toggle->SetIsOn(false);
    // Outside a group, switching off is a choice too: one sound for on and one for off.
    EXPECT_EQ(Plays(), 2);
}

TEST_F(SoundEffectHooksTest, ButtonAndDropdownPlayTheirKey)
{
    engine::GameObject* object = engine::GameObject::Create("Button");
    auto* button = object->AddComponent<engine::Button>();
    object->AddComponent<ButtonSE>()->SetKey(SE::se_kesu);
    Count();
    button->Press();
    EXPECT_EQ(Plays(), 1);
    EXPECT_EQ(engine::AudioPlayer::Shared().lastPlayed(), "Sounds/SE/se_kesu");

    engine::GameObject* list = engine::GameObject::Create("Dropdown");
    auto* dropdown = list->AddComponent<engine::Dropdown>();
    list->AddComponent<DropdownSE>()->SetKey(SE::se_toujyou);
    // Raises the change event directly, so no list has to be opened.
    dropdown->onValueChanged.Invoke(1);
    // Counting was not restarted after the button press, so the total is one sound from the button
    // and one from the drop-down.
    EXPECT_EQ(Plays(), 2);
    EXPECT_EQ(engine::AudioPlayer::Shared().lastPlayed(), "Sounds/SE/se_toujyou");
}

} // namespace
} // namespace game::test
