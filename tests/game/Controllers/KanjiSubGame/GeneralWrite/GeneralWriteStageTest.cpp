// The warlord-name writing game played from the sub-game menu: a stage of right names through the
// result screen on to stage 2, each name judged once however often it is written, and a suspend
// during the right-answer wait that the menu's prompt resumes past the judged question.
#include "Controllers/Commons/UI/Popup/ConfirmPopupWindow.h"
#include "Controllers/Commons/UI/Widgets/MenuButtonController.h"
#include "Controllers/KanjiSubGame/Menu/GameMenuListCellController.h"
#include "Controllers/KanjiSubGame/Menu/KanjiGameMenuController.h"
#include "Managers/Component/ApplicationComponentManager.h"
#include "Managers/Storage/Keys.h"
#include "Managers/Storage/Memory/ApplicationMemoryStorageManager.h"
#include "UI/Button.h"
#include "UI/Text.h"
#include "game/Controllers/KanjiSubGame/Writing/WritingGames.h"

#include <gtest/gtest.h>

namespace game::test {
namespace {
using Scene = SceneTransitionManager::Scenes::Type;
using Type = Enums::KanjiGameType;
using State = WriteQuestionUIController::State;

ApplicationMemoryStorageManager& Store() { return ApplicationMemoryStorageManager::Instance(); }
// Looks the service up at the time of the call, so the tests ask the components of the game now
// running.
std::shared_ptr<GeneralWriteQuestionTransactionService> Service()
{
    return ApplicationComponentManager::Instance().Get<GeneralWriteQuestionTransactionService>();
}

// Plays five questions, trying to answer each a second time while it is being judged, then checks
// through the totals that nothing was counted twice.
TEST(GeneralWriteStageTest, AStageOfRightNamesGoesThroughTheResultOnToStageTwo)
{
    WritingGames games;
    ASSERT_TRUE(games.StartFromMenu(Type::GeneralWrite));
    for (int question = 1; question <= 5; ++question) {
        GeneralWriteQuestionUIController& screen = games.Warlord();
        // The title is stage, dash, question. Adding the number to u'0' gives one digit, so
        // question 3 reads 1-3; this works up to 9.
        EXPECT_EQ(screen.titleText->text(),
            u"戦国武将書き取り1-" + std::u16string(1, static_cast<char16_t>(u'0' + question)));
        EXPECT_FALSE(screen.hintButton->interactableSelf()) << "no hint in this game";
        WritingGames::WriteAnswer(screen);
        ASSERT_EQ(screen.currenState(), State::JudgeView) << question;
        // The name is already judged here, so a second writing and a press of the answer button
        // must both change nothing. The score and the five marks below would show it if they did.
        WritingGames::WriteAnswer(screen);
        screen.OnClickAnswerButton();
        // Long enough for the right-answer wait to pass, so the next round finds the following
        // question, or the result after the fifth.
        games.world.Run(1.2f);
    }
    ASSERT_TRUE(games.world.Settle());
    ASSERT_TRUE(games.IsActive(Scene::KanjiGameResult));
    games.world.Run(1.5f);
    const KanjiGameResultController& result = games.Result();
    // Five right names at 20 points each make 100; the bonus is kept as a separate value.
    EXPECT_EQ(result.ResultRecordData()->ScoreValue(), 100);
    EXPECT_EQ(result.ResultRecordData()->BonusScoreValue(), 100);
    EXPECT_TRUE(result.ResultRecordData()->IsStageCleared());
    // Exactly five zeros: a name judged twice would add a sixth entry.
    EXPECT_EQ(result.questionCorrectTypeList(), (std::vector<int> {0, 0, 0, 0, 0}));
    EXPECT_NE(result.questionTextList()[0].find(u"<color=blue>"), std::u16string::npos);

    ASSERT_TRUE(games.Tap("NextButton"));
    ASSERT_TRUE(games.world.Settle());
    ASSERT_TRUE(games.IsActive(Scene::GeneralWriteQuestion));
    // The stage number goes up and the question number starts again at 1.
    EXPECT_EQ(games.Warlord().titleText->text(), u"戦国武将書き取り2-1");
    EXPECT_TRUE(Service()->LoadContinueCondition().IsDefined());
}

TEST(GeneralWriteStageTest, ASuspendDuringTheRightAnswerWaitResumesOnTheNextQuestionScoredOnce)
{
    // Both moments fall inside the right-answer wait, one just after the judgement and one later,
    // and must resume alike. A new WritingGames for each keeps the first run's state out of the
    // second.
    for (const float wait : {0.05f, 0.5f}) {
        WritingGames games;
        ASSERT_TRUE(games.StartFromMenu(Type::GeneralWrite));
        WritingGames::WriteAnswer(games.Warlord());
        games.world.Run(wait);
        games.Suspend();
        const auto saved = Service()->LoadCondition();
        ASSERT_TRUE(saved.IsDefined());
        EXPECT_EQ(saved.Get()->sceneType, Scene::GeneralWriteQuestion);

        // Goes back through the sub-game menu, since pressing the game's cell there is what brings
        // up the resume prompt.
        ASSERT_TRUE(games.Open(Scene::KanjiGameTopMenu));
        for (const auto& cell : engine::Object::FindObjectOfType<KanjiGameMenuController>()->menuCells)
            if (cell && cell->KanjiGameType() == Type::GeneralWrite)
                cell->MenuButtonController()->button->Press();
        games.world.Frames(1);
        ConfirmPopupWindow* prompt = games.Prompt();
        ASSERT_NE(prompt, nullptr);
        prompt->OnOk();
        ASSERT_TRUE(games.world.Settle());
        ASSERT_TRUE(games.IsActive(Scene::GeneralWriteQuestion)) << wait;
        EXPECT_FALSE(Store().Exists(Keys::KanjiGameCommon::SELECTED_KANJI_GAME_TYPE))
            << "no game type on a resume onto the game's own scene";
        const GeneralWriteQuestionUIController& screen = games.Warlord();
        EXPECT_EQ(screen.currenState(), State::AnswerEntry) << wait;
        // Question 1 was judged before the suspend, so play resumes on question 2 with one answer,
        // one history entry and 20 points. Judging it again on resume would give 40 points and two
        // entries.
        EXPECT_EQ(screen.PlayState()->writeQuestioningCount, 2) << wait;
        EXPECT_EQ(screen.PlayState()->writeQuestionAnswers.Count(), 1) << wait;
        EXPECT_EQ(screen.PlayState()->resultRecordData().ScoreValue(), 20) << wait;
        EXPECT_EQ(screen.PlayState()->answerHistoryList.Count(), 1) << wait;
    }
}

} // namespace
} // namespace game::test
