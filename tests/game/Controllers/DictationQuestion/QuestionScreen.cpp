#include "game/Controllers/DictationQuestion/QuestionScreen.h"

#include "Entities/DictationQuestion/DictationQuestionCondition.h"
#include "Entities/User/UserData2.h"
#include "Framework/GameRandom.h"
#include "Input/Input.h"
#include "Log/Debug.h"
#include "Managers/Storage/Keys.h"
#include "Managers/Storage/Memory/ApplicationMemoryStorageManager.h"
#include "Managers/UserDataManager/UserDataManager.h"
#include "Models/DictationQuestion/ReadQuestion.h"
#include "Models/DictationQuestion/WriteQuestion.h"
#include "UI/Text.h"
#include "Views/FreeHand/FreeHand.h"
#include "Scenes/WriteQuestionScene.h"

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
    engine::Debug::SetLoggerEnabled(true); // the tests read the screen's log lines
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

engine::Vector2 QuestionScreen::PadScreenPoint(engine::Vector2 local)
{
    constexpr float screenHeight = 1136;
    const float centreFromTop = WriteQuestionScene::PadTop + WriteQuestionScene::PadSize / 2;
    return engine::Vector2(320, screenHeight - centreFromTop) + local;
}

void QuestionScreen::Stroke(const std::vector<engine::Vector2>& points)
{
    using engine::PointerAction;
    engine::Input::InjectPointer(PointerAction::Move, PadScreenPoint(points.front()));
    engine::Input::InjectPointer(PointerAction::Down, PadScreenPoint(points.front()));
    for (std::size_t i = 1; i < points.size(); ++i)
        engine::Input::InjectPointer(PointerAction::Move, PadScreenPoint(points[i]));
    engine::Input::InjectPointer(PointerAction::Up, PadScreenPoint(points.back()));
    world.Frames(1);
}

std::u16string QuestionScreen::Sentence() const { return condition().currentSentence; }

} // namespace game::test
