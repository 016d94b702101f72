// The memory question: the drawn row and the choice set, the recall's scoring and marks, erasing,
// moving on from the display exactly once, and a whole total test from the menu to the result.
#include "Controllers/DictationQuestion/RememberAnswerCellController.h"
#include "Controllers/DictationQuestion/RememberChoiceButtonCellController.h"
#include "Entities/DictationQuestion/DictationQuestionCondition.h"
#include "Managers/Component/ApplicationComponentManager.h"
#include "Models/DictationQuestion/RememberQuestionData.h"
#include "Models/DictationQuestion/UserDictationQuestionStatus.h"
#include "Services/DictationQuestion/ReadWriteQuestionService.h"
#include "UI/Button.h"
#include "UI/Text.h"
#include "game/Controllers/DictationQuestion/DictationMenus.h"
#include "Managers/Storage/Keys.h"
#include "Managers/Storage/Memory/ApplicationMemoryStorageManager.h"
#include "game/Support/TestScreen.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <set>

namespace game::test {
namespace {
using Scenes = SceneTransitionManager::Scenes;
using State = RememberAnswerEntryViewController::State;

// The pool is cut into single UTF-16 units, so index i of this string is also place i of the row;
// the tests below rely on that when they swap or cut it.
std::u16string Row(const DictationQuestionCondition& condition)
{
    std::u16string row;
    for (const std::u16string& kanji : condition.rememberKanjiList)
        row += kanji;
    return row;
}

// The kanji on the choice buttons that are not in the shown row, in button order.
std::u16string Distractors(const DictationQuestionCondition& condition)
{
    std::u16string others;
    for (const std::u16string& kanji : condition.rememberChoiceKanjiList)
        if (!condition.rememberKanjiList.Contains(kanji))
            others += kanji;
    return others;
}

// Checks that the lists describing one draw agree: one index list points into the kanji pool, the
// other into the choice buttons, and both must lead back to the shown row.
TEST(RememberQuestionTest, TheRowAndTheChoiceSet)
{
    DictationMenus game(false);
    const auto condition = game.OpenRecall();
    ASSERT_NE(condition, nullptr);
    ASSERT_EQ(condition->rememberKanjiList.Count(), 8);
    // A set drops duplicates, so its size equals the list's only if no kanji was drawn twice.
    std::set<std::u16string> shown(condition->rememberKanjiList.begin(), condition->rememberKanjiList.end());
    EXPECT_EQ(shown.size(), 8u) << "eight different kanji";
    for (int i = 0; i < 8; ++i)
        EXPECT_EQ(RememberQuestionData::Kanji.substr(static_cast<std::size_t>(condition->rememberKanjiIndexList[i]), 1),
            condition->rememberKanjiList[i]);

    const auto& buttons = condition->rememberChoiceKanjiList;
    // The eight of the row plus seven distractors. Checked fatally, because the loops below index
    // the list.
    ASSERT_EQ(buttons.size(), 15u);
    EXPECT_EQ(std::set<std::u16string>(buttons.begin(), buttons.end()).size(), 15u) << "all different";
    for (int i = 0; i < 8; ++i)
        EXPECT_EQ(buttons[static_cast<std::size_t>(condition->rememberRightAnswerChoiceIndexList[i])],
            condition->rememberKanjiList[i]);
    for (const std::u16string& kanji : buttons)
        EXPECT_NE(RememberQuestionData::Kanji.find(kanji), std::u16string::npos) << "from the pool";
    RememberAnswerEntryViewController& recall = game.Recall();
    for (std::size_t i = 0; i < 15; ++i)
        EXPECT_EQ(recall.rememberChoiceButtonCells[i]->Kanji(), buttons[i]);
    // An empty place shows ○, and the underline marks the place to be filled next, here the first.
    EXPECT_EQ(recall.rememberAnswerCells[0]->text->text(), u"○");
    EXPECT_TRUE(recall.rememberAnswerCells[0]->IsUnderLineEnabled());
    EXPECT_FALSE(recall.rememberAnswerCells[1]->IsUnderLineEnabled());
}

// A kanji in its place is worth 10 points and one in a wrong place 2: eight right give 80, eight
// misplaced give 16, and a single right one among distractors gives 10. The circle is for a full
// row; the other two cases get the triangle.
TEST(RememberQuestionTest, ScoringAndMarks)
{
    enum class Mark { Maru, Sankaku };
    struct Case {
        const char* name;
        // A function and not a fixed text, because the row is known only after the game has drawn
        // it.
        std::u16string (*answer)(const DictationQuestionCondition&);
        int point;
        int rightCount;
        Mark mark;
        const char16_t* colour; // of every answer cell; nullptr: plain
    };
    const Case cases[] {
        {"all in place", [](const DictationQuestionCondition& c) { return Row(c); }, 80, 8, Mark::Maru, nullptr},
        {"neighbours swapped",
            [](const DictationQuestionCondition& c) {
                std::u16string row = Row(c);
                // ABCDEFGH becomes BADCFEHG: each kanji belongs to the row, yet none is in its
                // place, so the right count is 0.
                for (std::size_t i = 0; i + 1 < row.size(); i += 2)
                    std::swap(row[i], row[i + 1]);
                return row;
            },
            16, 0, Mark::Sankaku, u"blue"},
        // Seven distractors fill seven places; the eighth choice is necessarily one of the row.
        {"distractors, then the last in place",
            [](const DictationQuestionCondition& c) { return Distractors(c) + Row(c).substr(7, 1); }, 10, 1,
            Mark::Sankaku, u"red"},
    };
    for (const Case& c : cases) {
        // A new game per case, so points, marks and used buttons do not carry over.
        DictationMenus game(false);
        const auto condition = game.OpenRecall();
        ASSERT_NE(condition, nullptr);
        RememberAnswerEntryViewController& recall = game.Recall();
        const std::u16string answer = c.answer(*condition);
        // No confirming press follows: the eighth choice completes the row and starts the scoring.
        game.Choose(answer);
        // One frame is far shorter than the mark's display time, so the mark is still visible for
        // the checks below.
        game.world.Frames(1);
        EXPECT_EQ(condition->rememberPoint, c.point) << c.name;
        EXPECT_EQ(condition->rememberRightAnswerCount, c.rightCount) << c.name;
        EXPECT_EQ(condition->rememberCurrentState, State::WatchedAnswer) << c.name;
        EXPECT_EQ(recall.maruImageObject->activeSelf(), c.mark == Mark::Maru) << c.name;
        EXPECT_EQ(recall.sankakuImageObject->activeSelf(), c.mark == Mark::Sankaku) << c.name;
        EXPECT_TRUE(recall.rightAnswerViewObj->activeSelf()) << c.name;
        const std::u16string first = recall.rememberAnswerCells[0]->text->text();
        // Searching backwards from position 0 can match only at the start, so this tests for a
        // prefix such as <color=blue>. A right answer has no tag and equals the bare kanji.
        if (c.colour)
            EXPECT_EQ(first.rfind(std::u16string(u"<color=") + c.colour + u">", 0), 0u) << c.name;
        else
            EXPECT_EQ(first, condition->rememberKanjiList[0]) << c.name;
        EXPECT_EQ(recall.rightButtonText->text(), u"次へ");
        // After scoring, the question panel takes the place of the choice buttons.
        EXPECT_TRUE(recall.questionCellPanel->activeSelf());
        EXPECT_FALSE(recall.choiceButtonPanel->activeSelf());
        game.world.Run(RememberAnswerEntryViewController::MarkSeconds + 0.1f);
        EXPECT_FALSE(recall.rightAnswerViewObj->activeSelf()) << "the mark goes after a second";
    }
}

// Gives up without choosing: the answer is shown at no points, and the test is counted when the
// player moves on.
TEST(RememberQuestionTest, WatchingTheAnswerScoresNothingAndDiagnosesOnNext)
{
    DictationMenus game(false);
    const auto condition = game.OpenRecall();
    ASSERT_NE(condition, nullptr);
    RememberAnswerEntryViewController& recall = game.Recall();
    game.Press("RightButton");
    EXPECT_TRUE(condition->rememberUseWatchAnswer);
    EXPECT_EQ(condition->rememberPoint, 0);
    EXPECT_FALSE(recall.rightAnswerViewObj->activeSelf()) << "no mark routine";
    // With nothing entered, all eight places count as wrong and show the right kanji in red.
    for (int i = 0; i < 8; ++i)
        EXPECT_EQ(recall.rememberAnswerCells[static_cast<std::size_t>(i)]->text->text(),
            u"<color=red>" + condition->rememberKanjiList[i] + u"</color>");
    // The legend for the colours the scoring uses: black for right, blue for a right character in
    // the wrong place, red for wrong.
    EXPECT_EQ(recall.descriptionText->text(), u"黒：正解　<color=blue>青：文字正解</color>　<color=red>赤：不正解</color>");
    game.Press("BottomButton");
    game.Press("BottomButton"); // a second "次へ" in the same moment counts nothing twice
    game.world.Settle();
    EXPECT_TRUE(GameWorld::IsLoaded(Scenes::Type::WriteQuestionResult));
    // Loaded through the service after the scene change, so this checks the stored count and not a
    // value held by the screen.
    const auto status =
        ApplicationComponentManager::Instance().Get<ReadWriteQuestionService>()->LoadUserDictationQuestionStatus();
    EXPECT_EQ(status->DiagnoseCount(), 1);
}

TEST(RememberQuestionTest, AUsedButtonStaysDisabledUntilErased)
{
    DictationMenus game(false);
    const auto condition = game.OpenRecall();
    ASSERT_NE(condition, nullptr);
    RememberAnswerEntryViewController& recall = game.Recall();
    // Two choices fill the first two places, which leaves the third as the next one.
    game.Choose(Row(*condition).substr(0, 2));
    // The row's first kanji sits somewhere among the shuffled buttons; this list gives its button.
    const int used = condition->rememberRightAnswerChoiceIndexList[0];
    engine::Button& button = *recall.rememberChoiceButtonCells[static_cast<std::size_t>(used)]->button;
    EXPECT_FALSE(button.interactableInHierarchy());
    // Calling the handler directly gets past the disabled button, so the handler itself has to
    // refuse the repeated choice; the count stays at 2.
    recall.OnClickChoiceButton(used); // a stale press changes nothing
    EXPECT_EQ(condition->rememberCurrentAnswerList.Count(), 2);
    EXPECT_TRUE(recall.rememberAnswerCells[2]->IsUnderLineEnabled());
    // While choosing, this button erases the whole entry, so the used buttons are freed and the
    // underline returns to the first place.
    game.Press("BottomButton"); // 消す（最初から）
    EXPECT_TRUE(button.interactableInHierarchy());
    EXPECT_EQ(condition->rememberCurrentAnswerList.Count(), 0);
    EXPECT_EQ(recall.rememberAnswerCells[0]->text->text(), u"○");
    EXPECT_TRUE(recall.rememberAnswerCells[0]->IsUnderLineEnabled());
}

// The time limit and both buttons can each leave the display. All three are triggered almost
// together, and one transition must result.
TEST(RememberQuestionTest, TheDisplayMovesOnExactlyOnce)
{
    DictationMenus game(false);
    // Saved before the scene is opened, so that it is there when the screen starts.
    ApplicationMemoryStorageManager::Instance().Save(Keys::Question::CATEGORY, Enums::Category::TotalQuestion);
    ASSERT_TRUE(game.Open(Scenes::Type::RememberQuestion));
    RememberFirstViewController& first = game.FirstView();
    EXPECT_TRUE(first.answerTimerScript.IsAnswerTimerStarted());
    EXPECT_EQ(first.answerTimerScript.AnswerLimitTimer(), 180.0f);
    // Cuts the limit of 180 seconds checked above to half a second, so expiry comes quickly.
    first.answerTimerScript.setKanjiGameAnswerLimitTime(0.5f);
    // Stops as soon as the view reports that it has moved on and before the slide is settled, so
    // the presses below reach a screen that is already leaving.
    game.world.RunUntil([&] { return first.HasMovedOn(); }, 120);
    game.Press("RightButton"); // a press as the limit is reached
    game.Press("BottomButton");
    game.world.Settle();
    EXPECT_EQ(game.world.CountLines("制限時間終了"), 1);
    // One journal entry shows that the next scene was started once; the loaded check alone would
    // also pass after a double start.
    EXPECT_EQ(std::count(TestScreen::journal.begin(), TestScreen::journal.end(), "WriteQuestion:ready"), 1);
    EXPECT_TRUE(GameWorld::IsLoaded(Scenes::Type::WriteQuestion));
}

// Follows one condition object through display, questions, recall and result.
TEST(RememberQuestionTest, ATotalTestFromTheMenuToTheResult)
{
    DictationMenus game;
    ASSERT_TRUE(game.Open(Scenes::Type::DictationQuestionMenu));
    game.Press("TotalQuestionButton");
    game.world.Settle();
    ASSERT_TRUE(GameWorld::IsLoaded(Scenes::Type::RememberQuestion));
    const auto condition = game.Memory().Condition();
    // Copied while the row is on display, to be given back as the answer in the recall.
    const std::u16string row = Row(*condition);
    game.Press("BottomButton"); // 次へ: to the questions
    game.world.Settle();
    ASSERT_TRUE(GameWorld::IsLoaded(Scenes::Type::WriteQuestion));
    // Ends after 16 questions or as soon as the question screen is left, so a screen that fails to
    // move on cannot keep the test running.
    for (int question = 0; question < 16 && GameWorld::IsLoaded(Scenes::Type::WriteQuestion); ++question) {
        game.AnswerQuestion();
        game.world.Settle();
    }
    ASSERT_TRUE(GameWorld::IsLoaded(Scenes::Type::RememberQuestion)) << "the recall after the questions";
    // The same scene is used twice; this time it must open at the answer entry and not at the
    // display.
    EXPECT_EQ(game.Memory().State(), RememberQuestionSceneStateController::RememberState::AnswerEntryView);
    // Compares addresses: the recall must carry on with the object from the display, or the row
    // and the question results would be lost.
    EXPECT_EQ(game.Memory().Condition().get(), condition.get());
    EXPECT_EQ(condition->TotalQuestionCount(), 16);
    game.Choose(row);
    // Eight kanji in place at 10 points each.
    EXPECT_EQ(condition->rememberPoint, 80);
    game.Press("BottomButton");
    game.world.Settle();
    EXPECT_TRUE(GameWorld::IsLoaded(Scenes::Type::WriteQuestionResult));
    const auto status =
        ApplicationComponentManager::Instance().Get<ReadWriteQuestionService>()->LoadUserDictationQuestionStatus();
    EXPECT_EQ(status->DiagnoseCount(), 1);
    // The totals cover the 16 questions and leave the recall out, although it was answered too;
    // the whole run counts as one diagnosis.
    EXPECT_EQ(status->TotalizerQuestionCount(), 16);
    EXPECT_EQ(status->TotalizerRightAnswerCount(), 16);
}

} // namespace
} // namespace game::test
