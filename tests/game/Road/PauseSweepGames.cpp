// How the sweep's player answers each sub-game right: the right choice pressed, the pairs joined, the
// targets picked, the blanks filled, the answer written on the pad (read as written).
#include "Controllers/KanjiSubGame/Antonym/AntonymQuestionUIController.h"
#include "Controllers/KanjiSubGame/AroundJapan/AroundJapanMenuStateController.h"
#include "Controllers/KanjiSubGame/AroundJapan/AroundJapanQuestionUIController.h"
#include "Controllers/KanjiSubGame/BushuChoice/BushuChoiceQuestionUIController.h"
#include "Controllers/KanjiSubGame/BushuKanjiWrite/BushuNameWriteQuestionViewController.h"
#include "Controllers/KanjiSubGame/CrossKanji/CrossKanjiQuestionViewController.h"
#include "Controllers/KanjiSubGame/DifficultRead/DifficultReadChoiceQuestionUIController.h"
#include "Controllers/KanjiSubGame/DifficultRead/DifficultReadQuestionUIController.h"
#include "Controllers/KanjiSubGame/FamilyCrest/FamilyCrestQuestionUIController.h"
#include "Controllers/KanjiSubGame/FourCharacterIdiomKanji/FourCharacterIdiomKanjiQuestionViewController.h"
#include "Controllers/KanjiSubGame/FourCharacterIdiomMean/FourCharacterIdiomMeanQuestionUIController.h"
#include "Controllers/KanjiSubGame/GeneralWrite/GeneralWriteQuestionUIController.h"
#include "Controllers/KanjiSubGame/IdiomWrite/IdiomWriteMenuStateController.h"
#include "Controllers/KanjiSubGame/IdiomWrite/IdiomWriteQuestionViewController.h"
#include "Controllers/KanjiSubGame/MaxStrokeNum/MaxStrokeNumQuestionUIController.h"
#include "Controllers/KanjiSubGame/MismatchKanji/MismatchKanjiQuestionViewController.h"
#include "Controllers/KanjiSubGame/MismatchKanji/MismatchSelectionController.h"
#include "Controllers/KanjiSubGame/PersonChoice/PersonChoiceQuestionUIController.h"
#include "Controllers/Commons/UI/Widgets/MenuButtonController.h"
#include "Core/Object.h"
#include "UI/Button.h"
#include "Views/FreeHand/FreeHand.h"
#include "game/Road/PauseSweep.h"

namespace game::test {
namespace {
using Type = Enums::KanjiGameType;
using Scene = SceneTransitionManager::Scenes::Type;

// Looks the screen up afresh on each call and keeps no pointer between frames. Every caller tests
// the result for null, because the player also runs on frames when the screen is not there.
template <class T>
T* Find()
{
    return engine::Object::FindObjectOfType<T>();
}

// A missing, disabled or hidden button is left alone. This lets the player call its answer on any
// frame, even while the screen takes no input.
void Press(const engine::Ref<engine::Button>& button)
{
    if (button && button->interactableSelf() && button->gameObject().activeInHierarchy())
        button->Press();
}

// An index outside the list, such as -1 or one equal to the size, presses nothing. The signed
// comparison comes before the cast, so a negative index never turns into a huge unsigned one.
void PressAt(const std::vector<engine::Ref<engine::Button>>& buttons, int index)
{
    if (index >= 0 && index < static_cast<int>(buttons.size()))
        Press(buttons[static_cast<std::size_t>(index)]);
}

// Each character as the recogniser's best candidate.
void Write(FreeHand& pad, const List<std::u16string>& characters)
{
    // The event is raised on the pad directly, with no stroke drawn and no recognition delay. The
    // right character leads and 一 follows as a second candidate, so 山 is sent as 山一. The whole
    // answer goes out within one call, in list order.
    for (const std::u16string& character : characters)
        pad.StrokeEndEvents().Invoke(character + u"一");
}

// Serves the quizzes whose screen has a public condition and one right button. The condition is
// tested first because the screen can be found before its question is set.
template <class UI>
void Choose()
{
    UI* quiz = Find<UI>();
    if (quiz && quiz->condition)
        PressAt(quiz->choiceButtons, quiz->condition->rightAnswerChoiceIndex);
}

// Joins one pair per call, so three calls on separate frames finish the question and a pause can
// fall between two pairs. Once no right cell is left unjudged, it does nothing.
void JoinPair()
{
    auto* quiz = Find<AntonymQuestionUIController>();
    if (!quiz || !quiz->condition)
        return;
    for (int row = 0; row < 3; ++row) {
        const int right = quiz->condition->RightCellOf(row);
        // The judge states are indexed by the right cell and not by the row. If row 0 belongs to
        // right cell 2, entry 2 tells whether row 0 is already joined.
        if (quiz->condition->judgeStateRightLines[static_cast<std::size_t>(right)] !=
            AntonymQuestionCondition::JudgeState::NoJudge)
            continue;
        auto& from = *quiz->selectionLeftCells[static_cast<std::size_t>(row)];
        auto& to = *quiz->selectionRightCells[static_cast<std::size_t>(right)];
        // The drag is played through the handlers in pointer order: down on the left cell, then
        // drag and release on its partner. The release must name the right cell, as that is where
        // the line ends.
        quiz->OnPointerDownEventHandler(from);
        quiz->OnDragEventHandler(to);
        quiz->OnPointerUpEventHandler(to);
        return;
    }
}

void PickCross()
{
    auto* puzzle = Find<CrossKanjiQuestionViewController>();
    // The correct selection is asked for only while the puzzle is in play. Between questions
    // nothing is pressed.
    if (puzzle && puzzle->InPlay())
        PressAt(puzzle->choiceButtons, puzzle->CorrectSelectionNo());
}

// Presses one target per call. The type list and the cell scripts run in parallel, so index i
// means the same cell in both. With types 0, 1, 1 and cell 1 already pressed, the next call
// presses cell 2.
void PickTarget()
{
    auto* puzzle = Find<MismatchKanjiQuestionViewController>();
    if (!puzzle || !puzzle->questionCondition)
        return;
    const auto& types = puzzle->questionCondition->selectionTypeList;
    for (int i = 0; i < types.Count(); ++i) {
        const auto& cell = puzzle->selectionControllerScripts[static_cast<std::size_t>(i)];
        if (types[i] == 1 && cell && !cell->IsPressed()) {
            Press(cell->selectionButton);
            return;
        }
    }
}

// Fills the first open blank with one choice per call. A negative position means that no blank is
// left to fill.
void FillBlank()
{
    auto* screen = Find<FourCharacterIdiomKanjiQuestionViewController>();
    if (!screen || !screen->questionCondition)
        return;
    const FourCharacterIdiomKanjiCondition& state = *screen->questionCondition;
    const int blank = state.GetQuestionAnswerMinimumPositionIndex();
    if (blank < 0)
        return;
    AnswerSelectionContentViewController& choices = screen->CurrentSelectionView();
    for (int i = 0; i < state.AnswerSelectionNum(); ++i)
        if (choices.IsEnabled(i) &&
            state.GetQuestionSelectionStringAtListIndex(i) == state.GetQuestionAnswerStringAtListIndex(blank)) {
            choices.ButtonAt(i)->Press();
            return;
        }
}

// Works for any screen that offers freeHand and CurrentWriteQuestion; the table below uses it for
// two games. It keeps no note of what was written, so each call sends the full answer again.
template <class Screen>
void WriteKanji()
{
    Screen* screen = Find<Screen>();
    if (screen && screen->freeHand && screen->CurrentWriteQuestion())
        Write(*screen->freeHand, screen->CurrentWriteQuestion()->KanjiCharas());
}

void WriteReading()
{
    auto* screen = Find<DifficultReadQuestionUIController>();
    if (screen && screen->freeHand && screen->CurrentReadQuestion())
        Write(*screen->freeHand, screen->CurrentReadQuestion()->YomiCharas());
}

void TapReading()
{
    auto* screen = Find<DifficultReadChoiceQuestionUIController>();
    if (!screen || !screen->PlayState())
        return;
    const List<std::int32_t> chips = screen->PlayState()->rightAnswerChoiceIndexList;
    // The current answer index is a place in the reading, and the list turns that place into a
    // button number. With chips 4, 0, 2 and place 1, button 0 is pressed. Past the last place
    // nothing is tapped.
    if (screen->currentAnswerIndex() >= 0 && screen->currentAnswerIndex() < chips.Count())
        PressAt(screen->choiceButtons, chips[screen->currentAnswerIndex()]);
}

// Does the same as Choose, but this screen hands out its condition through PlayState, so the
// template does not fit.
void ChooseName()
{
    auto* screen = Find<PersonChoiceQuestionUIController>();
    if (screen && screen->PlayState())
        PressAt(screen->choiceButtons, screen->PlayState()->rightAnswerChoiceIndex);
}

// Writes the answer of one blank per call. Once the input lock is decided nothing more is sent, so
// a judged question gets no late stroke.
template <class Condition>
void WriteIdiom()
{
    auto* screen = Find<IdiomWriteQuestionViewController<Condition>>();
    if (!screen || !screen->QuestionCondition() || !screen->freeHand || screen->InputLock().IsDecided())
        return;
    // Here 一 comes first and the right character second, the reverse of Write. For the answer 山
    // the pad reports 一山, so the right reading is not the top candidate.
    if (const auto blank = screen->QuestionCondition()->GetInputAnswerInfoListTopData())
        screen->freeHand->StrokeEndEvents().Invoke(u"一" + blank->correctString.Value());
}

template <class Condition>
void StartIdiomChallenge()
{
    if (auto* menu = Find<IdiomWriteMenuStateController<Condition>>())
        menu->charangeMenuButtonController->button->Press();
}

// Calls the menu's handler with index 0 instead of pressing a button, so no button state is
// checked.
void StartTourChallenge()
{
    if (auto* menu = Find<AroundJapanMenuStateController>())
        menu->OnClickMenuButton(0);
}

// Writes one kanji per call: the first correct one not yet among the answers. With three correct
// kanji and the first already given, the second is sent, so repeated calls never offer a kanji
// already in the answer list.
void WriteRadicalKanji()
{
    auto* screen = Find<BushuNameWriteQuestionViewController>();
    if (!screen || !screen->QuestionCondition() || !screen->freeHand || screen->InputLock().IsDecided())
        return;
    const BushuKanjiWriteCondition& state = *screen->QuestionCondition();
    for (const std::u16string& kanji : state.GetQuestionCorrectKanjiList())
        if (!state.IsExistQuestionAnswerKanjiList(kanji)) {
            screen->freeHand->StrokeEndEvents().Invoke(kanji + u"一");
            return;
        }
}

} // namespace

const std::vector<SweepGame>& SweepGames()
{
    // Built on the first call and then shared, so it is ready whatever the order of static
    // initialisers. The names become test names and must stay unique and free of spaces and
    // punctuation. Some games share a scene, so only the type tells them apart. An empty last
    // entry is an empty function, which must be tested before it is called.
    static const std::vector<SweepGame> games {
        {"CrossKanji", Type::CrossKanjiQuiz, Scene::CrossKanjiQuestion, PickCross, 2, {}},
        {"MismatchKanji", Type::MismatchKanjiQuiz, Scene::MismatchKanjiQuestion, PickTarget, 2, {}},
        {"AroundJapan", Type::AroundJapan, Scene::AroundJapanQuestion, WriteKanji<AroundJapanQuestionUIController>, 2,
            StartTourChallenge},
        {"DifficultReadStation", Type::DifficultReadStation, Scene::DifficultReadQuestion, WriteReading, 2, {}},
        {"DifficultReadKanji", Type::DifficultReadKanji, Scene::DifficultReadQuestion, WriteReading, 2, {}},
        {"VarietyKanji", Type::VarietyKanji, Scene::DifficultReadQuestion, WriteReading, 2, {}},
        {"FourCharacterIdiomKanji", Type::FourCharacterIdiomKanji, Scene::FourCharacterIdiomKanjiQuestion, FillBlank, 2, {}},
        {"FourCharacterIdiomMean", Type::FourCharacterIdiomMean, Scene::FourCharacterIdiomMeanQuestion,
            Choose<FourCharacterIdiomMeanQuestionUIController>, 2, {}},
        {"DifficultReadStationChoice", Type::DifficultReadStationChoice, Scene::DifficultReadChoiceQuestion, TapReading, 2, {}},
        {"DifficultReadKanjiChoice", Type::DifficultReadKanjiChoice, Scene::DifficultReadChoiceQuestion, TapReading, 2, {}},
        {"VarietyKanjiChoice", Type::VarietyKanjiChoice, Scene::DifficultReadChoiceQuestion, TapReading, 2, {}},
        {"PrimeMinisterChoice", Type::PrimeMinisterChoice, Scene::PersonChoiceQuestion, ChooseName, 2, {}},
        {"YokodunaChoice", Type::YokodunaChoice, Scene::PersonChoiceQuestion, ChooseName, 2, {}},
        {"ShogunChoice", Type::ShogunChoice, Scene::PersonChoiceQuestion, ChooseName, 2, {}},
        {"FourCharacterIdiomWrite", Type::FourCharacterIdiomWrite, Scene::FourCharacterIdiomWriteQuestion,
            WriteIdiom<FourCharacterIdiomWriteCondition>, 2, StartIdiomChallenge<FourCharacterIdiomWriteCondition>},
        {"MaxStrokeNum", Type::MaxStrokeNum, Scene::MaxStrokeNumQuestion, Choose<MaxStrokeNumQuestionUIController>, 2, {}},
        {"Antonym", Type::Antonym, Scene::AntonymQuestion, JoinPair, 2, {}},
        {"ThreeCharacterIdiomWrite", Type::ThreeCharacterIdiomWrite, Scene::ThreeCharacterIdiomWriteQuestion,
            WriteIdiom<ThreeCharacterIdiomWriteCondition>, 2, StartIdiomChallenge<ThreeCharacterIdiomWriteCondition>},
        {"GeneralWrite", Type::GeneralWrite, Scene::GeneralWriteQuestion, WriteKanji<GeneralWriteQuestionUIController>, 2, {}},
        {"BushuKanjiWrite", Type::BushuKanjiWrite, Scene::BushuNameWriteQuestion, WriteRadicalKanji, 2, {}},
        {"FamilyCrest", Type::FamilyCrest, Scene::FamilyCrestQuestion, Choose<FamilyCrestQuestionUIController>, 2, {}},
        {"BushuChoice", Type::BushuChoice, Scene::BushuChoiceQuestion, Choose<BushuChoiceQuestionUIController>, 2, {}},
    };
    return games;
}

} // namespace game::test
