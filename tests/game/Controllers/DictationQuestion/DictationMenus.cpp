/*
 * Runs the dictation screens without a display: the constructor boots to the title with a fake
 * recogniser in place, Open slides to a scene, and the accessors look up that scene's controllers
 * by object name on each call. Nothing found is kept, so a reference taken before a scene change
 * should be fetched again. Answers are given by pressing choice buttons or by raising the drawing
 * area's stroke events. The recogniser factory and the random generator are static and are reset
 * at the end.
 */
#include "game/Controllers/DictationQuestion/DictationMenus.h"

#include "Controllers/Commons/UI/Popup/ConfirmPopupWindow.h"
#include "Controllers/Commons/UI/Popup/SimplePopupWindow.h"
#include "Controllers/Commons/UI/Widgets/SceneOperatingInstructionController.h"
#include "Controllers/DictationQuestion/RememberChoiceButtonCellController.h"
#include "Controllers/DictationQuestion/WriteQuestionUIController.h"
#include "Entities/DictationQuestion/DictationQuestionCondition.h"
#include "Framework/GameRandom.h"
#include "Log/Debug.h"
#include "Managers/Storage/Keys.h"
#include "Managers/Storage/Memory/ApplicationMemoryStorageManager.h"
#include "Managers/UserDataManager/UserDataManager.h"
#include "Models/DictationQuestion/ReadQuestion.h"
#include "Models/DictationQuestion/WriteQuestion.h"
#include "Text/Utf.h"
#include "UI/Button.h"
#include "Views/FreeHand/FreeHand.h"
#include "game/Controllers/DictationQuestion/QuestionScreen.h"

#include <gtest/gtest.h>

namespace game::test {
namespace {
using Pages = SceneOperatingInstructionController::Pages;

// Adding a page to one of these screens means adding it here too, or it counts as unseen when its
// scene opens.
void SeeEveryPage()
{
    for (const std::string* page : {&Pages::DictationMenu, &Pages::ReviewMenu, &Pages::QuestionTotal,
             &Pages::QuestionRead, &Pages::QuestionWrite, &Pages::MemoryQuestion, &Pages::ScoreRanking})
        UserDataManager::Instance().SetOpendOperatingInstruction(engine::ToUtf16(*page), 1);
}

// A window made from a prefab carries "(Clone)" after its name, so both names are tried. Null
// means that neither is there, which lets a test check whether a popup is open.
template <class T>
T* FindWindow(const GameWorld& world, const char* name)
{
    if (T* window = world.headless.FindComponent<T>(name))
        return window;
    return world.headless.FindComponent<T>(std::string(name) + "(Clone)");
}
} // namespace

std::initializer_list<DictationMenus::Scenes::Type> DictationMenus::TestScreens(bool realQuestionScreen)
{
    // An initializer_list does not own its elements. Both lists are static so that the arrays
    // behind them outlive this call; a local list would leave the caller with a dangling one.
    static const std::initializer_list<Scenes::Type> withQuestions {Scenes::Type::Title,
        Scenes::Type::WriteQuestionResult, Scenes::Type::ScoreRanking, Scenes::Type::DictationReviewQuestionList};
    static const std::initializer_list<Scenes::Type> withoutQuestions {Scenes::Type::Title,
        Scenes::Type::WriteQuestionResult, Scenes::Type::ScoreRanking, Scenes::Type::DictationReviewQuestionList,
        Scenes::Type::WriteQuestion};
    return realQuestionScreen ? withQuestions : withoutQuestions;
}

DictationMenus::DictationMenus(bool realQuestionScreen) : world(TestScreens(realQuestionScreen))
{
    // candidates is static and may still hold what an earlier test left. The factory goes in
    // before the boot, so that any recogniser the screens create is the fake one.
    FakeRecognizer::candidates.clear();
    HwRecgSysCoreObject::SetFactory([] { return std::make_unique<FakeRecognizer>(); });
    world.BootToTitle();
    engine::Debug::SetLoggerEnabled(true); // the tests read the screens' log lines
    SeeEveryPage();
}

DictationMenus::~DictationMenus()
{
    // Both settings are static and would reach the next test. The generator is not set in this
    // class, but a test may have put one in.
    HwRecgSysCoreObject::SetFactory(nullptr);
    GameRandom::SetGenerator(nullptr);
}

// Needs both: the game may settle without the slide having brought in the scene.
bool DictationMenus::Open(Scenes::Type scene)
{
    GameWorld::Transitions().LoadAsyncAdditive(scene, SceneTransitionManager::TransitionType::Type::Right);
    return world.Settle() && GameWorld::IsLoaded(scene);
}

// A failed ASSERT here leaves only this helper, and the calling test carries on after it.
void DictationMenus::Press(const std::string& name)
{
    engine::Button* button = world.headless.FindComponent<engine::Button>(name);
    ASSERT_NE(button, nullptr) << name;
    button->Press();
}

// This and the next three dereference the result of the search unchecked, so the scene that owns
// the object has to be open.
DictationQuestionMenuStateController& DictationMenus::Menu() const
{
    return *world.headless.FindComponent<DictationQuestionMenuStateController>("DictationQuestionMenuStateController");
}

RememberQuestionSceneStateController& DictationMenus::Memory() const
{
    return *world.headless.FindComponent<RememberQuestionSceneStateController>(
        "RememberQuestionSceneStateController");
}

RememberFirstViewController& DictationMenus::FirstView() const
{
    return *world.headless.FindComponent<RememberFirstViewController>("FirstView", true);
}

RememberAnswerEntryViewController& DictationMenus::Recall() const
{
    return *world.headless.FindComponent<RememberAnswerEntryViewController>("AnswerEntryView", true);
}

ConfirmPopupWindow* DictationMenus::Confirm() const { return FindWindow<ConfirmPopupWindow>(world, "ConfirmPopupWindow"); }

SimplePopupWindow* DictationMenus::Simple() const { return FindWindow<SimplePopupWindow>(world, "SimplePopupWindow"); }

// Opens the memory question twice. The first visit has only the category, so it builds a fresh
// condition and shows the kanji. That condition is then stored under its key before the second
// visit, which finds it and goes to the recall. Returns null if either slide fails.
std::shared_ptr<DictationQuestionCondition> DictationMenus::OpenRecall()
{
    ApplicationMemoryStorageManager::Instance().Save(Keys::Question::CATEGORY, Enums::Category::TotalQuestion);
    if (!Open(Scenes::Type::RememberQuestion))
        return nullptr;
    std::shared_ptr<DictationQuestionCondition> condition = Memory().Condition();
    ApplicationMemoryStorageManager::Instance().Save(Keys::Question::DICTATION_QUESTION_CONDITION, condition);
    return Open(Scenes::Type::RememberQuestion) ? condition : nullptr;
}

// Compares one UTF-16 unit at a time, so only kanji inside the basic plane can match. A kanji on
// no button is passed over without an error, and the break keeps one that stands on two buttons
// from being pressed twice.
void DictationMenus::Choose(const std::u16string& kanjiRow)
{
    RememberAnswerEntryViewController& recall = Recall();
    for (char16_t kanji : kanjiRow) {
        for (const auto& cell : recall.rememberChoiceButtonCells)
            if (cell->Kanji() == std::u16string(1, kanji)) {
                cell->button->Press();
                break;
            }
    }
}

void DictationMenus::AnswerQuestion()
{
    WriteQuestionUIController& screen = *world.headless.FindComponent<WriteQuestionUIController>("WriteQuestionUI");
    const bool write = screen.GetMode() == WriteQuestionUIController::Mode::KanjiWriteQuestion;
    // A write question is answered with its kanji, a read question with the kana of its reading.
    const List<std::u16string> chars =
        write ? screen.CurrentWriteQuestion()->KanjiCharas() : screen.CurrentReadQuestion()->YomiCharas();
    // Each character gets a stroke-end event of its own and comes first in the string, with 一
    // behind it.
    for (const std::u16string& chara : chars)
        screen.freeHand->StrokeEndEvents().Invoke(chara + u"一");
    // The wait covers the right-answer mark and the hold after it; the extra 0.05 seconds carries
    // the game past the end of both.
    world.Run(WriteQuestionUIController::RightAnswerMarkSeconds + WriteQuestionUIController::RightAnswerHoldSeconds +
        0.05f);
}

} // namespace game::test
