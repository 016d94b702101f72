/*
 * Gives each test a running game that stands on the settings screen, and helpers that work it as a
 * player would. Tap and TapToggle press an object and run a frame, AnswerConfirm also waits for
 * any scene change, and the remaining helpers read the controller, the save folder and the player
 * record. SetUp has a fixed order: the login check must run before its popups are closed, and the
 * how-to page must be marked before the settings open.
 */
#pragma once
// The game headless with the real title and settings screens, a preference store of the test's own,
// the settings' how-to page already seen and the title's login bonus taken, opened on the settings.
#include "Controllers/Commons/UI/Popup/OverlayPopupContainer.h"
#include "Controllers/Commons/UI/Widgets/SceneOperatingInstructionController.h"
#include "Controllers/PlayerSetting/PlayerSettingUIController.h"
#include "Core/GameObject.h"
#include "Framework/Storage/File/FileStorageManager.h"
#include "Managers/UserDataManager/UserDataManager.h"
#include "Text/Utf.h"
#include "UI/Toggle.h"
#include "game/Support/GameWorld.h"
#include "game/Support/TempPreferences.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <set>
#include <string>

namespace game::test {

class SettingsWorld : public testing::Test {
protected:
    using Scenes = SceneTransitionManager::Scenes;

    // Declared before the world, so it is constructed first and destroyed last and the game runs
    // on this store for its whole life.
    TempPreferences preferences;
    GameWorld world {Scenes::Type::NameEntry};

    void SetUp() override
    {
        world.BootToTitle();
        world.Run(0.5f); // the title's login check
        GameWorld::Popups().CloseAll();
        MarkHowToSeen();
        OpenSettings();
    }

    static void MarkHowToSeen()
    {
        UserDataManager::Instance().SetOpendOperatingInstruction(
            engine::ToUtf16(SceneOperatingInstructionController::Pages::PlayerSetting), 1);
    }

    void OpenSettings()
    {
        world.Transitions().LoadAsyncAdditive(Scenes::Type::PlayerSetting, SceneTransitionManager::TransitionType::Type::Right);
        world.Frames(1);
        ASSERT_TRUE(world.Settle());
        world.Frames(2);
        ASSERT_TRUE(world.Transitions().isActiveScene(Scenes::Type::PlayerSetting));
    }

    // Found anew on each call, because a reopening or a settings reset replaces the controller.
    static PlayerSettingUIController& UI()
    {
        auto* ui = engine::Object::FindObjectOfType<PlayerSettingUIController>();
        EXPECT_NE(ui, nullptr);
        return *ui;
    }

    void Tap(const std::string& name)
    {
        // Objects are found by name, so a renamed button fails here with its name in the message.
        engine::GameObject* object = engine::GameObject::Find(name);
        ASSERT_NE(object, nullptr) << name;
        ASSERT_TRUE(engine::HeadlessEngine::Tap(*object)) << name;
        world.Frames(1);
    }
    void TapToggle(const engine::Ref<engine::Toggle>& toggle)
    {
        ASSERT_TRUE(toggle);
        ASSERT_TRUE(engine::HeadlessEngine::Tap(toggle->gameObject()));
        world.Frames(1);
    }

    // The confirm the last reset button opened: its text, then its OK or Cancel.
    std::u16string ConfirmText() const
    {
        // With no popup open the text is empty, so a comparison fails instead of reading a null
        // window.
        const ConfirmPopupWindow* popup = UI().initalizePopupWindow.get();
        return popup ? popup->title->text() + u"|" + popup->description->text() : u"";
    }
    void AnswerConfirm(bool ok)
    {
        Tap(ok ? "OkButton" : "CancelButton");
        ASSERT_TRUE(world.Settle());
        world.Frames(2);
    }

    static std::filesystem::path SaveFolder() { return FileStorageManager::Instance().AbsoluteDataPath() + "/V120A"; }
    static std::set<std::string> SaveFiles()
    {
        std::set<std::string> names;
        for (const auto& entry : std::filesystem::directory_iterator(SaveFolder()))
            names.insert(entry.path().filename().string());
        return names;
    }
    static UserData2& Record() { return *UserDataManager::Instance().UserData(); }
};

} // namespace game::test
