// The developer question menu (801) and viewer (802): every dictation question of both kinds and all ten
// levels shown with its target coloured and underlined and its readings as furigana, the steps across
// level ends, the previous level on a shorter level, the menu's cross-kanji buttons while the puzzle is
// missing and once it is there, and the developer question mix; drawn when QUORRIN_LOOK_DIR is set.
#include "game/Controllers/Develop/DevelopWorld.h"

#include "Controllers/Develop/DebugQuestion/DbgQuestionMenuSceneStateController.h"
#include "Controllers/Develop/DebugQuestion/DbgQuestionMenuViewController.h"
#include "Controllers/KanjiSubGame/CrossKanji/CrossKanjiQuestionSceneStateController.h"
#include "Scene/SceneManager.h"
#include "Controllers/Develop/DebugQuestion/DebugQuestionViewController.h"
#include "Core/GameObject.h"
#include "Framework/TextFormat.h"
#include "Managers/Storage/Keys.h"
#include "Managers/Storage/Memory/ApplicationMemoryStorageManager.h"
#include "UI/Button.h"
#include "UI/Text.h"
#include "Views/UnderLineController.h"
#include "Views/ruby_text.h"

#include <set>
#include <vector>

namespace game::test {
namespace {

// The in-memory store through which the menu passes its choice to the next scene.
ApplicationMemoryStorageManager& Memory() { return ApplicationMemoryStorageManager::Instance(); }

class DebugQuestionScreenTest : public DevelopWorld {
protected:
    // Looks the controller up on every call, because changing scenes replaces the objects and a
    // kept reference would dangle. It may be called only while the menu is loaded, as the result
    // is not checked for null.
    DbgQuestionMenuViewController& Menu()
    {
        return *engine::GameObject::Find("DbgQuestionMenuSceneStateController")
                    ->GetComponent<DbgQuestionMenuViewController>();
    }
    // Follows the same rule as Menu, for the viewer scene.
    DebugQuestionViewController& View()
    {
        return *engine::GameObject::Find("DebugQuestionViewSceneStateController")
                    ->GetComponent<DebugQuestionViewController>();
    }
    // The index is part of the object's name: 0 finds QuestionMenuButton0. In these tests 0 opens
    // the write questions, 1 the read questions, 2 the puzzle's check mode and 3 its question mix.
    engine::Button& MenuButton(int index)
    {
        return *world->headless.FindComponent<engine::Button>("QuestionMenuButton" + std::to_string(index));
    }
    // The viewer from the menu's button of that index.
    void OpenViewer(int menuIndex)
    {
        Open(Scenes::Type::DebugQuestionTopMenu);
        // Presses the real button, so the viewer gets its kind of question from the index the menu
        // stores and not from the test.
        MenuButton(menuIndex).Press();
        // A fatal failure in a helper leaves only the helper; the calling test goes on from its
        // next line.
        ASSERT_TRUE(world->RunUntil([] { return GameWorld::IsLoaded(Scenes::Type::DebugQuestionView); }));
        world->Settle();
        world->Frames(2);
    }
    // Takes the handler as a member pointer, so that every press is followed by the same two
    // frames and the view is up to date before a test reads it.
    void Step(void (DebugQuestionViewController::*press)())
    {
        (View().*press)();
        world->Frames(2);
    }
    // Both numbers count from 0, while the title bar and the test messages count from 1.
    std::pair<int, int> At() { return {View().LevelIndex(), View().QuestionIndex()}; }
    // Walks every question of the kind with the next button, checking each as shown.
    void ExpectEveryQuestionShown(const char16_t* kind, int menuIndex)
    {
        OpenViewer(menuIndex);
        DebugQuestionViewController& view = View();
        int shown = 0;
        std::set<int> levels;
        // The start value of -1, -1 matches no real position, so the body runs at least once. The
        // loop ends when a step changes nothing, which happens on the last question of the last
        // level; each question is therefore checked once.
        for (std::pair<int, int> before {-1, -1}; At() != before; Step(&DebugQuestionViewController::OnClickNextQuestionViewChange)) {
            before = At();
            SCOPED_TRACE(testing::Message() << "level " << before.first + 1 << " question " << before.second + 1);
            DebugQuestionBody& body = *view.CurrentQuestion();
            // The title shows kind, level, question and the level's question count, the first two
            // numbers counted from 1: position 0, 0 gives level 1 and question 1.
            EXPECT_EQ(view.debugTitleBarText->text(), TextFormat::Format(u"{0} ({1}) 問題:{2} / {3}", kind,
                before.first + 1, before.second + 1, view.LevelQuestionCount()));
            // An empty target would turn the search below into one for a bare pair of colour tags,
            // which says nothing about the question. The fatal check ends the walk instead.
            ASSERT_FALSE(body.KanjiChara().empty()) << "every question has a target";
            const std::u16string coloured = u"<color=white>" + body.KanjiChara() + u"</color>";
            EXPECT_NE(view.questionText->text().find(coloured), std::u16string::npos) << "target coloured";
            // The shown sentence must hold the target itself and no ○ in its place.
            EXPECT_EQ(view.questionText->text().find(u"○"), std::u16string::npos);
            EXPECT_GE(view.questionRuby->RubyCount(), 1) << "the target's reading is furigana";
            EXPECT_TRUE(view.questionUnderLine->IsSet()) << "target underlined";
            ++shown;
            levels.insert(before.first);
        }
        EXPECT_EQ(levels.size(), 10u);
        // A lower bound and not the exact number, so that questions can be added or removed
        // without changing the test.
        EXPECT_GT(shown, 500);
        EXPECT_EQ(At().first, 9) << "the last step stops on level 10";
    }
};

TEST_F(DebugQuestionScreenTest, EveryWriteQuestionIsShownWithItsTargetAndReadings)
{
    ExpectEveryQuestionShown(u"書き", 0);
}

TEST_F(DebugQuestionScreenTest, EveryReadQuestionIsShownWithItsTargetAndReadings)
{
    ExpectEveryQuestionShown(u"読み", 1);
    Draw("question_viewer_read");
}

TEST_F(DebugQuestionScreenTest, StepsCrossLevelEndsAndAShorterLevelShowsItsLastQuestion)
{
    OpenViewer(0);
    ASSERT_TRUE(View().IsQuestionWriteMode());
    Draw("question_viewer_write");
    // Moves up the given number of levels. Passing more than remain is fine, since the steps stop
    // at the last level.
    const auto pressLevel = [this](int times) {
        for (int i = 0; i < times; ++i)
            Step(&DebugQuestionViewController::OnClickNextQuestionLevelChange);
    };
    // Two steps up from level index 0 lead to index 2, which is level 3.
    pressLevel(2);
    const int level3 = View().LevelQuestionCount();
    // Starts at 1 because the first question is already shown: a level of n questions needs n - 1
    // presses to reach its last, index n - 1.
    for (int i = 1; i < level3; ++i)
        Step(&DebugQuestionViewController::OnClickNextQuestionViewChange);
    EXPECT_EQ(At(), std::make_pair(2, level3 - 1));
    Step(&DebugQuestionViewController::OnClickNextQuestionViewChange);
    EXPECT_EQ(At(), std::make_pair(3, 0)) << "from the last of level 3 to the first of level 4";

    // Traced from 3, 0: two levels back give 2, 0 and then 1, 0, and the next question gives 1, 1.
    // The two steps back after that go to 1, 0 and over the level's start to the last question of
    // level 0.
    Step(&DebugQuestionViewController::OnClickPrevQuestionLevelChange);
    Step(&DebugQuestionViewController::OnClickPrevQuestionLevelChange);
    Step(&DebugQuestionViewController::OnClickNextQuestionViewChange);
    EXPECT_EQ(At(), std::make_pair(1, 1));
    Step(&DebugQuestionViewController::OnClickPrevQuestionViewChange);
    Step(&DebugQuestionViewController::OnClickPrevQuestionViewChange);
    EXPECT_EQ(At().first, 0);
    EXPECT_EQ(At().second, View().LevelQuestionCount() - 1) << "from the first of level 2 to the last of level 1";

    // A level longer than the one before it: stepping back from its last question shows the shorter
    // level's last question.
    for (int i = 0; i < 10; ++i)
        Step(&DebugQuestionViewController::OnClickPrevQuestionLevelChange);
    // Ten steps back are enough from any of the ten levels, so the walk below starts at index 0
    // and each count lands at its own level's index.
    ASSERT_EQ(At().first, 0);
    std::vector<int> counts {View().LevelQuestionCount()};
    for (int level = 1; level < 10; ++level) {
        Step(&DebugQuestionViewController::OnClickNextQuestionLevelChange);
        counts.push_back(View().LevelQuestionCount());
    }
    // Looks for the first level longer than the one before it, starting at 1 because index 0 has
    // none before it. Counts of 50, 40 and 60 would give 2.
    int longer = 1;
    while (longer < 10 && counts[longer] <= counts[longer - 1])
        ++longer;
    ASSERT_LT(longer, 10) << "the shipped levels have one longer than the level before it";
    // Comes back down from level index 9. The view has to arrive on the level's first question, or
    // the presses that follow would run past its last one and into the next level.
    for (int level = 9; level > longer; --level)
        Step(&DebugQuestionViewController::OnClickPrevQuestionLevelChange);
    for (int i = 0; i < counts[longer] - 1; ++i)
        Step(&DebugQuestionViewController::OnClickNextQuestionViewChange);
    ASSERT_EQ(At(), std::make_pair(longer, counts[longer] - 1));
    // The question index does not fit the shorter level. With 60 and 40 questions, index 59 has to
    // become 39; kept as it is, it would point past the end and leave no current question.
    Step(&DebugQuestionViewController::OnClickPrevQuestionLevelChange);
    EXPECT_EQ(At(), std::make_pair(longer - 1, counts[longer - 1] - 1));
    EXPECT_NE(View().CurrentQuestion(), nullptr);

    pressLevel(10); // the level steps stop at the last level
    EXPECT_EQ(At(), std::make_pair(9, 0));
    // The extra presses at the last level must not have been counted: one step back and one
    // forward has to end on level index 9 again.
    Step(&DebugQuestionViewController::OnClickPrevQuestionLevelChange);
    Step(&DebugQuestionViewController::OnClickNextQuestionLevelChange);
    EXPECT_EQ(At(), std::make_pair(9, 0));

    world->headless.FindComponent<engine::Button>("ReturnButton")->Press();
    world->Settle();
    EXPECT_TRUE(GameWorld::IsLoaded(Scenes::Type::DebugQuestionTopMenu));
}

TEST_F(DebugQuestionScreenTest, WithoutAStoredIndexTheViewerShowsTheWriteQuestions)
{
    // Takes the stored index out so that the viewer finds none, and opens the viewer directly
    // because going through the menu would store one again.
    Memory().PopLoad<int>(Keys::QuestionDebug::DEBUG_QUESTION_TOP_MENU_SELECTED);
    Open(Scenes::Type::DebugQuestionView);
    EXPECT_TRUE(View().IsQuestionWriteMode());
    EXPECT_EQ(At(), std::make_pair(0, 0));
}

TEST_F(DebugQuestionScreenTest, TheCrossKanjiButtonsWaitForThePuzzle)
{
    // Has to happen before the menu opens, so that the menu is set up without the puzzle scene and
    // shows its buttons as unavailable.
    engine::SceneManager::UnregisterScene(Scenes::Name(Scenes::Type::CrossKanjiQuestion));
    Open(Scenes::Type::DebugQuestionTopMenu);
    Draw("question_menu");
    ASSERT_FALSE(DbgQuestionMenuViewController::IsCrossKanjiAvailable());
    for (int index : {2, 3}) {
        SCOPED_TRACE(index);
        EXPECT_FALSE(MenuButton(index).interactableSelf());
        EXPECT_TRUE(MenuButton(index).gameObject().transform().Find("ComingBadge")->gameObject().activeSelf());
        // Calls the handler directly, since the button is not interactable. The handler has to
        // refuse by itself: the menu stays loaded and no index is stored that the next scene could
        // pick up.
        Menu().OnClickQuestionMenuButton(index);
        world->Settle();
        EXPECT_TRUE(GameWorld::IsLoaded(Scenes::Type::DebugQuestionTopMenu));
        EXPECT_FALSE(Memory().Load<int>(Keys::QuestionDebug::DEBUG_QUESTION_TOP_MENU_SELECTED).IsDefined());
    }
    EXPECT_TRUE(MenuButton(0).interactableSelf());
    // An index outside the menu's choices is ignored too, even though the handler is called
    // directly.
    Menu().OnClickQuestionMenuButton(7);
    world->Settle();
    EXPECT_TRUE(GameWorld::IsLoaded(Scenes::Type::DebugQuestionTopMenu));
    world->headless.FindComponent<engine::Button>("ReturnButton")->Press();
    world->Settle();
    EXPECT_TRUE(GameWorld::IsLoaded(Scenes::Type::Title));
}

class DebugQuestionMenuWithPuzzleTest : public DebugQuestionScreenTest {
protected:
    // The flag is set before the base SetUp, so that it is already in place while the world is
    // being prepared.
    void SetUp() override
    {
        withCrossKanji = true;
        DebugQuestionScreenTest::SetUp();
    }
};

TEST_F(DebugQuestionMenuWithPuzzleTest, TheCheckModeButtonStartsThePuzzleInDeveloperMode)
{
    Open(Scenes::Type::DebugQuestionTopMenu);
    ASSERT_TRUE(MenuButton(2).interactableSelf());
    EXPECT_FALSE(MenuButton(2).gameObject().transform().Find("ComingBadge")->gameObject().activeSelf());
    MenuButton(2).Press();
    world->Settle();
    EXPECT_TRUE(GameWorld::IsLoaded(Scenes::Type::CrossKanjiQuestion));
    // The fallback values here and below differ from the expected ones, so a value that was never
    // stored fails the check.
    EXPECT_EQ(Memory().Load<int>(Keys::QuestionDebug::DEBUG_QUESTION_TOP_MENU_SELECTED).GetOrElse(-1), 2);
    EXPECT_TRUE(Memory().Load<bool>(Keys::QuestionDebug::DEBUG_CROSS_KANJI_QUESTION_DEBUG_MODE).GetOrElse(false));
}

// The mix button starts a whole run: its ten questions in level order, the run's shuffled level
// lists with their pick-up indexes and the stage count, so the puzzle sets up its first question.
TEST_F(DebugQuestionScreenTest, TheMixButtonStartsTheRealPuzzleOnAWholeRun)
{
    Open(Scenes::Type::DebugQuestionTopMenu);
    ASSERT_TRUE(MenuButton(3).interactableSelf());
    MenuButton(3).Press();
    world->Settle();
    ASSERT_TRUE(GameWorld::IsLoaded(Scenes::Type::CrossKanjiQuestion));
    auto& puzzle = *world->headless.FindComponent<CrossKanjiQuestionViewController>("CrossKanjiQuestionView");
    // Although it starts from the developer menu, the mix runs as a normal game: no answers on
    // display, and a title with two numbers, 1-1, where the check mode shows one.
    EXPECT_FALSE(puzzle.isDebugDispOn);
    EXPECT_EQ(puzzle.TotalQuestionNum(), 10);
    EXPECT_EQ(puzzle.barTitleText->text(), u"十字漢字クイズ1-1");
    const CrossKanjiModeResultData& run = *puzzle.InPlay();
    EXPECT_EQ(run.quizAllStageNum, 30);
    EXPECT_EQ(run.questionResultListData->kanjiGameResultDataNum(), 10);
    // One shuffled list for each of the four levels that the questions come from.
    ASSERT_EQ(run.getShuffledQuestionKanjiIndexList().Count(), 4);
    // A second data manager, loaded by the test, looks up each question's level, so the order is
    // checked against the question data and not against the run's own records.
    CrossKanjiQuestionDataManager manager;
    manager.loadCrossKanjiQuestionData();
    // Three questions from each of the first two levels and two from each of the last two make the
    // ten of a run, with the level never falling.
    const int levels[] = {0, 0, 0, 1, 1, 1, 2, 2, 3, 3};
    for (int i = 0; i < 10; ++i)
        EXPECT_EQ(manager.getAnswerLevel(run.questionKanjiList[i]), levels[i]) << i;
    for (int level = 0; level < 4; ++level)
        EXPECT_GE(run.shuffledQuestionKanjiList(level).Count(), 12);
    EXPECT_EQ(puzzle.AnswerSelectionList().Count(), 8);
    Draw("cross_kanji_developer_mix");
}

// The check mode shows every question with its answer, without a timer, and leads back to the menu.
TEST_F(DebugQuestionScreenTest, TheCheckModeBrowsesEveryQuestionAndReturns)
{
    Open(Scenes::Type::DebugQuestionTopMenu);
    MenuButton(2).Press();
    world->Settle();
    ASSERT_TRUE(GameWorld::IsLoaded(Scenes::Type::CrossKanjiQuestion));
    auto& puzzle = *world->headless.FindComponent<CrossKanjiQuestionViewController>("CrossKanjiQuestionView");
    ASSERT_TRUE(puzzle.isDebugDispOn);
    EXPECT_EQ(puzzle.barTitleText->text(), u"十字漢字クイズ1");
    // Kept to compare after going forward and back again; the answer itself must be on display and
    // not the ○ sign.
    const std::u16string first = puzzle.Disp().answerString;
    EXPECT_NE(first, u"○");
    EXPECT_FALSE(puzzle.answerTimerScript.IsAnswerTimerStarted());
    puzzle.OnClickDebugNextQuestion();
    world->Run(1);
    EXPECT_EQ(puzzle.barTitleText->text(), u"十字漢字クイズ2");
    puzzle.OnClickDebugPrevQuestion();
    world->Run(1);
    EXPECT_EQ(puzzle.Disp().answerString, first);
    // Taps the correct answer on purpose. The title must still show quiz 1 afterwards, so the tap
    // neither scored nor moved on.
    puzzle.OnClickAnswerSelection(puzzle.CorrectSelectionNo());
    world->Run(2);
    EXPECT_EQ(puzzle.barTitleText->text(), u"十字漢字クイズ1") << "taps are ignored";
    engine::Object::FindObjectOfType<CrossKanjiQuestionSceneStateController>()->OnClickReturnButton();
    world->Settle();
    EXPECT_TRUE(GameWorld::IsLoaded(Scenes::Type::DebugQuestionTopMenu));
}

// Needs no world, as the mix is made by a static function from plain lists.
TEST(DbgQuestionMenuViewControllerTest, TheQuestionMixTakesThreeThreeTwoTwoFromTheLevelsInFreshOrders)
{
    std::vector<List<std::u16string>> levels(4);
    // Each text begins with its level, so question 7 of level 2 is 2-7 and the first character of
    // a drawn question tells where it came from.
    for (int level = 0; level < 4; ++level)
        for (int i = 0; i < 12; ++i)
            levels[static_cast<std::size_t>(level)].Add(TextFormat::Format(u"{0}-{1}", level, i));
    // Collects the first question of each of the 20 mixes. A fixed order would leave one entry;
    // with twelve candidates, 20 equal draws in a row are practically impossible.
    std::set<std::u16string> firsts;
    for (int round = 0; round < 20; ++round) {
        const List<std::u16string> mix = DbgQuestionMenuViewController::CrossKanjiQuestionMix(levels);
        ASSERT_EQ(mix.Count(), 10);
        const int expectedLevel[] = {0, 0, 0, 1, 1, 1, 2, 2, 3, 3};
        // A question drawn twice would collapse into one entry and leave fewer than ten.
        std::set<std::u16string> distinct;
        for (int i = 0; i < 10; ++i) {
            EXPECT_EQ(mix[i].substr(0, 1), TextFormat::Format(u"{0}", expectedLevel[i]));
            distinct.insert(mix[i]);
        }
        EXPECT_EQ(distinct.size(), 10u);
        firsts.insert(mix[0]);
    }
    EXPECT_GT(firsts.size(), 1u) << "each mix draws afresh";
    // With the last level empty, 3 + 3 + 2 leaves 8. The gap is not filled from other levels, so a
    // caller cannot count on ten questions.
    levels[3] = List<std::u16string>();
    EXPECT_EQ(DbgQuestionMenuViewController::CrossKanjiQuestionMix(levels).Count(), 8) << "an empty level adds none";
}

} // namespace
} // namespace game::test
