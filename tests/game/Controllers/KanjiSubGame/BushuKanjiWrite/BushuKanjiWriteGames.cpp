/*
 * Drives the radical writing game headless for the tests, from the sub-game menu to the pad. The
 * constructor sets up process-wide state (recogniser factory, random generator, user data, scene
 * registration), and Start then presses the menu cell and reports whether the wanted scene is
 * loaded. Input goes in at one of two levels: Recognise raises the pad's event with ready
 * candidates, while Draw injects pointer moves and leaves the reading to the recogniser. The
 * screen and its state are looked up afresh on every access, so they need a loaded question scene.
 */
#include "game/Controllers/KanjiSubGame/BushuKanjiWrite/BushuKanjiWriteGames.h"

#include "Controllers/Commons/UI/Popup/ConfirmPopupWindow.h"
#include "Entities/User/UserData2.h"
#include "Framework/GameRandom.h"
#include "Input/Input.h"
#include "Managers/UserDataManager/UserDataManager.h"
#include "Scene/SceneManager.h"
#include "Scenes/BushuNameWriteQuestionScene.h"
#include "Scenes/KanjiGameResultScene.h"
#include "Scenes/WriteQuestionScene.h"
#include "Text/Utf.h"
#include "UI/Button.h"
#include "UI/UISystem.h"
#include "Views/FreeHand/FreeHand.h"
#include "game/Controllers/DictationQuestion/QuestionScreen.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>

namespace game::test {
namespace {
using Scenes = SceneTransitionManager::Scenes;

// Turns an offset from the pad's centre into a screen point. Screen y grows upward while PadTop
// counts from the top edge, hence the subtraction from the 1136 height; x 320 is the middle of the
// 640 wide screen.
engine::Vector2 PadScreenPoint(engine::Vector2 local)
{
    constexpr float screenHeight = 1136;
    constexpr float centreFromTop = WriteQuestionScene::PadTop + WriteQuestionScene::PadSize / 2;
    return engine::Vector2(320, screenHeight - centreFromTop) + local;
}
} // namespace

// Each random draw yields its lower bound, so the questions picked are the same from run to run.
BushuKanjiWriteGames::BushuKanjiWriteGames(bool fakeRecognizer)
{
    if (fakeRecognizer)
        HwRecgSysCoreObject::SetFactory([] { return std::make_unique<FakeRecognizer>(); });
    GameRandom::SetGenerator([](int min, int) { return min; });
    SubGameMenus::AttainEveryRelease();
    UserDataManager::Instance().UserData()->coin = 100;
    UserDataManager::Instance().SetOpendOperatingInstruction(engine::ToUtf16(BushuNameWriteQuestionScene::HowToPage), 1);
    engine::SceneManager::RegisterScene(Scenes::Name(Scenes::Type::KanjiGameResult), KanjiGameResultScene::Build);
}

// The factory and the generator are static and would otherwise carry over into the next test.
BushuKanjiWriteGames::~BushuKanjiWriteGames()
{
    HwRecgSysCoreObject::SetFactory(nullptr);
    GameRandom::SetGenerator(nullptr);
}

// With acceptResume set, a missing resume prompt counts as failure, so a test cannot pass by
// quietly starting a new game.
bool BushuKanjiWriteGames::Start(bool acceptResume, Scenes::Type scene)
{
    if (!menus.OpenMenu())
        return false;
    menus.Cell(Enums::KanjiGameType::BushuKanjiWrite).MenuButtonController()->button->Press();
    menus.world.Frames(1);
    if (acceptResume) {
        ConfirmPopupWindow* prompt = menus.Prompt();
        if (!prompt)
            return false;
        prompt->OnOk();
    }
    return menus.world.Settle() && GameWorld::IsLoaded(scene);
}

// A reference from here belongs to the scene loaded now; fetch it again after a restart or a scene
// change.
BushuNameWriteQuestionViewController& BushuKanjiWriteGames::View() const
{
    return *menus.world.headless.FindComponent<BushuNameWriteQuestionViewController>("BushuNameWriteQuestionView");
}

void BushuKanjiWriteGames::Recognise(const std::u16string& candidates) const
{
    View().freeHand->StrokeEndEvents().Invoke(candidates);
}

// The used check comes first in the condition, so k counts down on unused kanji only. With A used
// out of A, B, C and k = 1, B lowers k to 0 and C is returned.
std::u16string BushuKanjiWriteGames::Unused(int k) const
{
    for (const std::u16string& kanji : State().GetQuestionCorrectKanjiList())
        if (!State().IsExistQuestionAnswerKanjiList(kanji) && k-- == 0)
            return kanji;
    ADD_FAILURE() << "no unused kanji left";
    return u"";
}

void BushuKanjiWriteGames::WriteEveryCell() const
{
    const int cells = State().questionAnswerInfoListData().Count();
    // Starts at the current cell, so cells already filled keep their kanji, and stops as soon as
    // the question is judged.
    for (int cell = State().AnswerPosition(); cell < cells && !View().InputLock().IsDecided(); ++cell)
        Recognise(Unused() + u"一");
}

void BushuKanjiWriteGames::Draw(const std::vector<std::vector<engine::Vector2>>& strokes)
{
    using engine::PointerAction;
    constexpr float scale = 4;
    constexpr float spacing = 6;
    // Moves the box's middle to the origin and flips y, as the strokes are given with y downward:
    // (0, 0) becomes (-200, 200).
    const auto local = [](engine::Vector2 p) { return engine::Vector2((p.x - 50) * scale, (50 - p.y) * scale); };
    for (const auto& corners : strokes) {
        std::vector<engine::Vector2> path {local(corners.front())};
        for (std::size_t i = 1; i < corners.size(); ++i) {
            const engine::Vector2 from = path.back(), to = local(corners[i]);
            // A pointer step of about 6 pixels: 62 units are 248 pixels and give 41 steps. At
            // least one step keeps the division below valid when two corners coincide.
            const int steps = std::max(1, static_cast<int>(engine::Vector2::Distance(from, to) / spacing));
            for (int step = 1; step <= steps; ++step)
                path.push_back(from + (to - from) * (static_cast<float>(step) / static_cast<float>(steps)));
        }
        engine::Input::InjectPointer(PointerAction::Move, PadScreenPoint(path.front()));
        engine::Input::InjectPointer(PointerAction::Down, PadScreenPoint(path.front()));
        for (std::size_t i = 1; i < path.size(); ++i)
            engine::Input::InjectPointer(PointerAction::Move, PadScreenPoint(path[i]));
        engine::Input::InjectPointer(PointerAction::Up, PadScreenPoint(path.back()));
        // A frame after each stroke lets its pointer events be handled before the next stroke
        // begins.
        menus.world.Frames(1);
    }
    // Recognition waits for a pause in the writing, so the clock has to pass that delay before the
    // result can be read.
    menus.world.Run(FreeHand::RecognizeDelaySeconds + 0.1f);
}

void BushuKanjiWriteGames::Suspend() { menus.world.headless.engine().PauseApp(true); }

void BushuKanjiWriteGames::Look(const std::string& name)
{
    menus.world.Frames(3);
    if (const char* folder = std::getenv("QUORRIN_LOOK_DIR"))
        device->SavePng(std::string(folder) + "/" + name + ".png");
}

} // namespace game::test
