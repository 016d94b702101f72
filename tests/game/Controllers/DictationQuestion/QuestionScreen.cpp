/*
 * Plays the question screen from a test and stands between the test and the running game. The
 * constructor installs the process-wide recogniser and random hooks, boots the game and slides to
 * a menu; the destructor takes the hooks out again. A test then fills the memory store and opens
 * the screen, after which answers go in by one of two paths: text fired straight at the pad's
 * stroke-end event, or pointer input that the pad turns into strokes and recognises after a delay.
 * The helpers that go through ui() need the question screen to be loaded.
 */
#include "game/Controllers/DictationQuestion/QuestionScreen.h"

#include "Controllers/Commons/UI/Widgets/SceneOperatingInstructionController.h"
#include "Entities/DictationQuestion/DictationQuestionCondition.h"
#include "Entities/User/UserData2.h"
#include "Framework/GameRandom.h"
#include "Input/Input.h"
#include <algorithm>
#include <stdexcept>
#include "Log/Debug.h"
#include "Managers/Storage/Keys.h"
#include "Managers/Storage/Memory/ApplicationMemoryStorageManager.h"
#include "Managers/UserDataManager/UserDataManager.h"
#include "Models/DictationQuestion/ReadQuestion.h"
#include "Models/DictationQuestion/WriteQuestion.h"
#include "Text/Utf.h"
#include "UI/Text.h"
#include "Views/FreeHand/FreeHand.h"
#include "Scenes/WriteQuestionScene.h"

namespace game::test {

QuestionScreen::QuestionScreen(bool fakeRecognizer)
{
    // These are static and outlive a QuestionScreen, so they are reset here; otherwise one test's
    // candidates or failure flag would reach the next.
    FakeRecognizer::candidates.clear();
    FakeRecognizer::startFails = false;
    FakeRecognizer::recognitions = 0;
    if (fakeRecognizer)
        HwRecgSysCoreObject::SetFactory([] { return std::make_unique<FakeRecognizer>(); });
    // Question draws go through the list in order.
    GameRandom::SetGenerator([](int min, int) { return min; });
    // Both hooks are set before booting, so whatever the boot creates or draws already uses them.
    world.BootToTitle();
    engine::Debug::SetLoggerEnabled(true); // the tests read the screen's log lines
    using Pages = SceneOperatingInstructionController::Pages;
    for (const std::string& page : {Pages::QuestionTotal, Pages::QuestionRead, Pages::QuestionWrite})
        UserDataManager::Instance().SetOpendOperatingInstruction(engine::ToUtf16(page), 1); // seen before
    StartFrom(Scenes::Type::DictationQuestionMenu);
}

// The body runs before the world member is destroyed, so the hooks are gone by the time the game
// itself is torn down.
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

// The values travel through the store, not through the transition, so all four must be saved
// before Open starts the slide.
void QuestionScreen::OpenTest(Enums::Category category, Mode mode, int readMax, int writeMax)
{
    auto& memory = ApplicationMemoryStorageManager::Instance();
    memory.Save(Keys::Question::CATEGORY, category);
    memory.Save(Keys::Question::QUESTION_MODE, mode);
    memory.Save(Keys::Question::READ_QUESTION_MAX, readMax);
    memory.Save(Keys::Question::WRITE_QUESTION_MAX, writeMax);
    Open();
}

// True needs both a settled transition and the scene loaded; a slide that settles on another scene
// counts as a failure.
bool QuestionScreen::Open()
{
    GameWorld::Transitions().LoadAsyncAdditive(
        Scenes::Type::WriteQuestion, SceneTransitionManager::TransitionType::Type::Right);
    return world.Settle() && GameWorld::IsLoaded(Scenes::Type::WriteQuestion);
}

// Looked up afresh on each call, so a reference is not kept across a scene change by this class.
// The WriteQuestionUI object must exist, as the result is dereferenced at once.
WriteQuestionUIController& QuestionScreen::ui() const
{
    return *world.headless.FindComponent<WriteQuestionUIController>("WriteQuestionUI");
}

// Goes past the pointer input and the recogniser, so FakeRecognizer::candidates plays no part and
// no recognition delay has to pass.
void QuestionScreen::Recognise(const std::u16string& candidates) const
{
    ui().freeHand->StrokeEndEvents().Invoke(candidates);
}

void QuestionScreen::AnswerRight() const
{
    WriteQuestionUIController& screen = ui();
    // The two writing modes expect kanji; any other mode is answered with the characters of the
    // reading.
    const bool write = screen.GetMode() == Mode::KanjiWriteQuestion || screen.GetMode() == Mode::KanjiWriteCheck;
    const List<std::u16string> chars =
        write ? screen.CurrentWriteQuestion()->KanjiCharas() : screen.CurrentReadQuestion()->YomiCharas();
    for (const std::u16string& chara : chars)
        Recognise(chara + u"一");
}

// The hint button is initialised again after the amount changes, so that it is set up from the new
// balance.
void QuestionScreen::SetCoins(int coins) const
{
    UserDataManager::Instance().UserData()->coin = coins;
    ui().InitializeHintButton();
}

// The pad's place is measured from the top of the screen while pointer y grows upwards, hence the
// subtraction. A local point (-40, 20) lands at x 280, 20 pixels above the pad's centre.
engine::Vector2 QuestionScreen::PadScreenPoint(engine::Vector2 local)
{
    constexpr float screenHeight = 1136;
    const float centreFromTop = WriteQuestionScene::PadTop + WriteQuestionScene::PadSize / 2;
    return engine::Vector2(320, screenHeight - centreFromTop) + local;
}

// Needs at least one point. The pointer is moved to the start before it goes down, and a single
// point gives a press and release in place.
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

void QuestionScreen::Write(const HandwrittenCharacter& character)
{
    constexpr float scale = 4;
    constexpr float spacing = 6; // pixels between pen samples
    // Box coordinates grow downwards and pad coordinates upwards, so y is flipped: (50, 50)
    // becomes (0, 0) and (0, 0) becomes (-200, 200).
    const auto local = [](BoxPoint p) { return engine::Vector2((p.x - 50) * scale, (50 - p.y) * scale); };
    for (const std::vector<BoxPoint>& corners : character.strokes) {
        std::vector<engine::Vector2> path {local(corners.front())};
        for (std::size_t i = 1; i < corners.size(); ++i) {
            const engine::Vector2 from = path.back(), to = local(corners[i]);
            // The count is rounded down, so samples are at least 6 pixels apart once a segment is
            // that long: 100 pixels give 16 steps of 6.25. The minimum of 1 keeps the division
            // below valid for shorter segments and still adds the corner.
            const int steps = std::max(1, static_cast<int>(engine::Vector2::Distance(from, to) / spacing));
            for (int step = 1; step <= steps; ++step)
                path.push_back(from + (to - from) * (static_cast<float>(step) / static_cast<float>(steps)));
        }
        Stroke(path);
    }
    // The wait begins after the last stroke and runs slightly past the pad's delay, so the whole
    // character is recognised together.
    world.Run(FreeHand::RecognizeDelaySeconds + 0.1f);
}

// Throws for a character missing from the table, so a test stops there instead of drawing
// something else.
const HandwrittenCharacter& QuestionScreen::Handwritten(const std::u16string& character)
{
    for (const HandwrittenCharacter& entry : HandwritingStrokes())
        if (entry.character == character)
            return entry;
    throw std::invalid_argument("not in the stroke table");
}

std::u16string QuestionScreen::Sentence() const { return condition().currentSentence; }

} // namespace game::test
