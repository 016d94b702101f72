#pragma once
// The dictation menus and the memory question in a headless game, with the real question screen (or a
// test screen in its place) and a fake recogniser; every how-to page already seen, so that no page
// stops game time.
#include "Commons/Enums.h"
#include "Controllers/DictationQuestion/DictationQuestionMenuStateController.h"
#include "Controllers/DictationQuestion/RememberAnswerEntryViewController.h"
#include "Controllers/DictationQuestion/RememberFirstViewController.h"
#include "Controllers/DictationQuestion/RememberQuestionSceneStateController.h"
#include "game/Support/GameWorld.h"

#include <initializer_list>
#include <memory>
#include <string>

namespace engine {
class Button;
}

namespace game {
class ConfirmPopupWindow;
class DictationQuestionCondition;
class SimplePopupWindow;
} // namespace game

namespace game::test {

class DictationMenus {
public:
    using Scenes = SceneTransitionManager::Scenes;

    // realQuestionScreen false puts a test screen in place of scene 5.
    explicit DictationMenus(bool realQuestionScreen = true);
    ~DictationMenus();

    GameWorld world;

    // Slides to the scene from wherever the game is; true once it has arrived.
    bool Open(Scenes::Type scene);
    // Presses the button on the named object of the screens (searched by name).
    void Press(const std::string& name);
    DictationQuestionMenuStateController& Menu() const;
    RememberQuestionSceneStateController& Memory() const;
    RememberFirstViewController& FirstView() const;
    RememberAnswerEntryViewController& Recall() const;
    ConfirmPopupWindow* Confirm() const;
    SimplePopupWindow* Simple() const;
    // The display phase of a fresh total test, then the play state handed straight to its recall.
    std::shared_ptr<DictationQuestionCondition> OpenRecall();
    // Presses the choice buttons holding these kanji, in order.
    void Choose(const std::u16string& kanjiRow);
    // Answers the question on screen right through the fake recogniser and waits for the next one.
    void AnswerQuestion();

private:
    static std::initializer_list<Scenes::Type> TestScreens(bool realQuestionScreen);
};

} // namespace game::test
