/*
 * Drives the idiom writing games from the title through menu and question screens to the result,
 * for both the three- and four-character kinds. The constructor replaces process-wide hooks and
 * boots the game; the destructor clears those hooks. OpenMenu comes first, then StartPractice or
 * StartChallenge, while Resume opens the menu itself. Answers enter in two ways: WriteRight raises
 * the pad's stroke event with ready-made candidates, and Draw sends pointer input through the pad.
 * The screen accessors dereference what they find, so their scene must be loaded.
 */
#include "game/Controllers/KanjiSubGame/IdiomWrite/IdiomWriteGames.h"

#include "Controllers/Commons/UI/Popup/ConfirmPopupWindow.h"
#include "Controllers/Commons/UI/Popup/OverlayPopupContainer.h"
#include "Controllers/Commons/UI/Widgets/SceneOperatingInstructionController.h"
#include "Framework/GameRandom.h"
#include "Scenes/IdiomWriteQuestionScene.h"
#include "Input/Input.h"
#include "Managers/Component/ApplicationComponentManager.h"
#include "Managers/Storage/Memory/ApplicationMemoryStorageManager.h"
#include "Managers/UserDataManager/UserDataManager.h"
#include "Text/Utf.h"
#include "UI/Button.h"
#include "Views/FreeHand/FreeHand.h"
#include "game/Controllers/DictationQuestion/QuestionScreen.h"
#include "game/Views/FreeHand/HandwritingStrokes.h"

#include <algorithm>

namespace game::test {

template <class Condition>
IdiomWriteGames<Condition>::IdiomWriteGames(bool realRecognizer) : world({Scenes::Type::Title})
{
    if (!realRecognizer)
        HwRecgSysCoreObject::SetFactory([] { return std::make_unique<FakeRecognizer>(); });
    // Returns the lower bound whatever the range, so draws come out the same on each run. It is
    // set before the boot so that draws made during start-up follow it too.
    GameRandom::SetGenerator([](int min, int) { return min; });
    world.BootToTitle();
    for (const std::string& page : {SceneOperatingInstructionController::Pages::IdiomWriteMenu,
             SceneOperatingInstructionController::Pages::IdiomWriteQuestion})
        UserDataManager::Instance().SetOpendOperatingInstruction(engine::ToUtf16(page), 1);
    auto records = ApplicationComponentManager::Instance().Get<KanjiGamePlayRecordService>();
    ApplicationMemoryStorageManager::Instance().Save(Keys::KanjiGameCommon::TOTAL_PLAY_RECORD, records->LoadGameTotalRecord());
}

// Runs before the world member is destroyed. Passing nullptr takes the replacements out of the
// shared hooks, so the next test doesn't inherit them.
template <class Condition>
IdiomWriteGames<Condition>::~IdiomWriteGames()
{
    HwRecgSysCoreObject::SetFactory(nullptr);
    GameRandom::SetGenerator(nullptr);
}

template <class Condition>
bool IdiomWriteGames<Condition>::OpenMenu()
{
    GameWorld::Transitions().LoadAsyncAdditive(Screens::MenuScene, SceneTransitionManager::TransitionType::Type::Right);
    return world.Settle() && GameWorld::IsLoaded(Screens::MenuScene);
}

template <class Condition>
typename IdiomWriteGames<Condition>::Menu& IdiomWriteGames<Condition>::MenuScreen() const
{
    return *world.headless.FindComponent<Menu>(Screens::GameType == Enums::KanjiGameType::FourCharacterIdiomWrite
            ? "FourCharacterIdiomWriteMenuStateController"
            : "ThreeCharacterIdiomWriteMenuStateController");
}

template <class Condition>
bool IdiomWriteGames<Condition>::StartPractice(int block)
{
    // Gives the scrolling list time to fill its items before they are searched.
    world.Frames(2);
    for (const auto& item : MenuScreen().menuListController->infiniteScroll->ItemList()) {
        auto* cell = item ? item->template GetComponent<IdiomWriteMenuCellController>() : nullptr;
        // Hidden items are skipped, since a list item can exist without being on show. A block
        // with no visible cell makes the method return false.
        if (cell && item->activeSelf() && cell->SubMenuIndex() == block) {
            cell->buttonController->button->Press();
            return world.Settle() && GameWorld::IsLoaded(Screens::QuestionScene);
        }
    }
    return false;
}

template <class Condition>
bool IdiomWriteGames<Condition>::StartChallenge()
{
    MenuScreen().charangeMenuButtonController->button->Press();
    return world.Settle() && GameWorld::IsLoaded(Screens::QuestionScene);
}

template <class Condition>
bool IdiomWriteGames<Condition>::Resume(Scenes::Type expected)
{
    if (!OpenMenu())
        return false;
    world.Frames(1);
    // The cast gives null both for a missing popup and for one of another kind, and either way
    // there is nothing to resume.
    auto* prompt = dynamic_cast<ConfirmPopupWindow*>(MenuScreen().questionEndConfirmPopup.get());
    if (!prompt)
        return false;
    prompt->OnOk();
    // A resumed stage whose last question was judged goes on to the result by itself.
    const bool settled = world.Settle();
    // The two frames give that follow-on transition a chance to start, so the second Settle can
    // wait for it. Expected may therefore be the result scene as well as the question scene.
    world.Frames(2);
    return settled && world.Settle() && GameWorld::IsLoaded(expected);
}

template <class Condition>
typename IdiomWriteGames<Condition>::View& IdiomWriteGames<Condition>::Screen() const
{
    return *world.headless.FindComponent<View>(Screens::GameType == Enums::KanjiGameType::FourCharacterIdiomWrite
            ? "FourIdiomWriteQuestionView"
            : "ThreeIdiomWriteQuestionView");
}

template <class Condition>
KanjiGameResultController& IdiomWriteGames<Condition>::Result() const
{
    return *engine::Object::FindObjectOfType<KanjiGameResultController>();
}

template <class Condition>
void IdiomWriteGames<Condition>::WriteRight() const
{
    View& screen = Screen();
    // Each pass takes the first blank still open, until none is left or the input is decided. The
    // limit of four keeps the loop finite if a blank stays open.
    for (int guard = 0; guard < 4; ++guard) {
        const auto blank = screen.QuestionCondition()->GetInputAnswerInfoListTopData();
        if (!blank || screen.InputLock().IsDecided())
            return;
        screen.freeHand->StrokeEndEvents().Invoke(u"一" + blank->correctString.Value());
    }
}

template <class Condition>
void IdiomWriteGames<Condition>::Draw(const HandwrittenCharacter& character)
{
    constexpr float scale = 4;
    constexpr float spacing = 6;
    // Table points have their centre at (50, 50) with y running down; the pad has y running up
    // from its centre. Point (60, 30) becomes (40, 80).
    const auto local = [](BoxPoint p) { return engine::Vector2((p.x - 50) * scale, (50 - p.y) * scale); };
    // Moves a pad point onto the 640 x 1136 screen, whose y starts at the bottom, so the pad's
    // distance from the top is subtracted from 1136.
    const auto screenPoint = [](engine::Vector2 point) {
        const float centreFromTop = IdiomWriteQuestionScene::PadTop + IdiomWriteQuestionScene::PadSize / 2;
        return engine::Vector2(320, 1136 - centreFromTop) + point;
    };
    using engine::PointerAction;
    for (const std::vector<BoxPoint>& corners : character.strokes) {
        std::vector<engine::Vector2> path {local(corners.front())};
        for (std::size_t i = 1; i < corners.size(); ++i) {
            // Copies from by value, because push_back below may move the path's storage.
            const engine::Vector2 from = path.back(), to = local(corners[i]);
            // A segment 60 long gets 10 steps of 6. One shorter than 6 would round down to 0 and
            // lose its corner, hence the minimum of 1.
            const int steps = std::max(1, static_cast<int>(engine::Vector2::Distance(from, to) / spacing));
            for (int step = 1; step <= steps; ++step)
                path.push_back(from + (to - from) * (static_cast<float>(step) / static_cast<float>(steps)));
        }
        engine::Input::InjectPointer(PointerAction::Move, screenPoint(path.front()));
        engine::Input::InjectPointer(PointerAction::Down, screenPoint(path.front()));
        for (std::size_t i = 1; i < path.size(); ++i)
            engine::Input::InjectPointer(PointerAction::Move, screenPoint(path[i]));
        engine::Input::InjectPointer(PointerAction::Up, screenPoint(path.back()));
        world.Frames(1);
    }
    // Waits slightly past the recognition delay after the last stroke, so the character has been
    // handled when Draw returns.
    world.Run(FreeHand::RecognizeDelaySeconds + 0.1f);
}

template <class Condition>
bool IdiomWriteGames<Condition>::FinishStageRight()
{
    for (int question = 0; question < 5 && GameWorld::IsLoaded(Screens::QuestionScene); ++question) {
        // A question already decided, as after a shown answer or a resume, is not written again;
        // the run below just lets it move on.
        if (!Screen().InputLock().IsDecided())
            WriteRight();
        Run(1.4f);
    }
    return world.Settle() && GameWorld::IsLoaded(Scenes::Type::KanjiGameResult);
}

// The member bodies live in this .cpp, so tests can link with these two conditions; another one
// needs its own line here.
template class IdiomWriteGames<FourCharacterIdiomWriteCondition>;
template class IdiomWriteGames<ThreeCharacterIdiomWriteCondition>;

} // namespace game::test
