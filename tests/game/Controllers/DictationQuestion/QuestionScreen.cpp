#include "game/Controllers/DictationQuestion/QuestionScreen.h"

#include "Entities/DictationQuestion/DictationQuestionCondition.h"
#include "Entities/User/UserData2.h"
#include "Framework/GameRandom.h"
#include "Managers/Storage/Keys.h"
#include "Managers/Storage/Memory/ApplicationMemoryStorageManager.h"
#include "Managers/UserDataManager/UserDataManager.h"
#include "Models/DictationQuestion/ReadQuestion.h"
#include "Models/DictationQuestion/WriteQuestion.h"
#include "UI/Text.h"
#include "Views/FreeHand/FreeHand.h"

namespace game::test {

QuestionScreen::QuestionScreen(bool fakeRecognizer)
{
    FakeRecognizer::candidates.clear();
    FakeRecognizer::startFails = false;
    FakeRecognizer::recognitions = 0;
    if (fakeRecognizer)
        HwRecgSysCoreObject::SetFactory([] { return std::make_unique<FakeRecognizer>(); });
    // Question draws go through the list in order.
    GameRandom::SetGenerator([](int min, int) { return min; });
    world.BootToTitle();
    StartFrom(Scenes::Type::DictationQuestionMenu);
}

QuestionScreen::~QuestionScreen()
{
    HwRecgSysCoreObject::SetFactory(nullptr);
    GameRandom::SetGenerator(nullptr);
}

void QuestionScreen::StartFrom(Scenes::Type scene)
{
    GameWorld::Transitions().LoadAsyncAdditive(scene, SceneTransitionManager::TransitionType::Type::Right);
    world.Settle();
}

void QuestionScreen::OpenTest(Enums::Category category, Mode mode, int readMax, int writeMax)
{
    auto& memory = ApplicationMemoryStorageManager::Instance();
    memory.Save(Keys::Question::CATEGORY, category);
    memory.Save(Keys::Question::QUESTION_MODE, mode);
    memory.Save(Keys::Question::READ_QUESTION_MAX, readMax);
    memory.Save(Keys::Question::WRITE_QUESTION_MAX, writeMax);
    Open();
}

bool QuestionScreen::Open()
{
    GameWorld::Transitions().LoadAsyncAdditive(
        Scenes::Type::WriteQuestion, SceneTransitionManager::TransitionType::Type::Right);
    return world.Settle() && GameWorld::IsLoaded(Scenes::Type::WriteQuestion);
}

WriteQuestionUIController& QuestionScreen::ui() const
{
    return *world.headless.FindComponent<WriteQuestionUIController>("WriteQuestionUI");
}

void QuestionScreen::Recognise(const std::u16string& candidates) const
{
    ui().freeHand->StrokeEndEvents().Invoke(candidates);
}

void QuestionScreen::AnswerRight() const
{
    WriteQuestionUIController& screen = ui();
    const bool write = screen.GetMode() == Mode::KanjiWriteQuestion || screen.GetMode() == Mode::KanjiWriteCheck;
    const List<std::u16string> chars =
        write ? screen.CurrentWriteQuestion()->KanjiCharas() : screen.CurrentReadQuestion()->YomiCharas();
    for (const std::u16string& chara : chars)
        Recognise(chara + u"一");
}

void QuestionScreen::SetCoins(int coins) const
{
    UserDataManager::Instance().UserData()->coin = coins;
    ui().InitializeHintButton();
}

std::u16string QuestionScreen::Sentence() const { return condition().currentSentence; }

} // namespace game::test
