// The diagnosis road played by taps on the headless program: Boot, Title with the login bonus of a new
// playing day, the dictation menu, a total test (memory display, the questions written on the pad,
// one of them watched and passed, the recall), the result, the score ranking with the new row renamed
// in its handwritten window, back to Title; then the program again on the same data folder the next
// day, which still holds the record, the renamed row and the playing days.
#include "Controllers/DictationQuestion/DictationQuestionMenuStateController.h"
#include "Controllers/DictationQuestion/NameEntry/CharaListController.h"
#include "Controllers/DictationQuestion/NameEntry/CharaCellController.h"
#include "Controllers/DictationQuestion/NameEntry/NameEntryWindowController.h"
#include "Controllers/DictationQuestion/RememberAnswerEntryViewController.h"
#include "Controllers/DictationQuestion/RememberChoiceButtonCellController.h"
#include "Controllers/DictationQuestion/RememberQuestionSceneStateController.h"
#include "Controllers/DictationQuestion/ScoreRanking/ScoreRankingCellController.h"
#include "Controllers/DictationQuestion/ScoreRanking/ScoreRankingListController.h"
#include "Controllers/DictationQuestion/ScoreRanking/ScoreRankingUIController.h"
#include "Controllers/DictationQuestion/WriteQuestionUIController.h"
#include "Controllers/Title/LoginBonusPopupWindow.h"
#include "Data/File/DictationQuestion/UserTotalQuestionResults.h"
#include "Entities/DictationQuestion/DictationQuestionCondition.h"
#include "Managers/Component/ApplicationComponentManager.h"
#include "Managers/UserDataManager/UserDataManager.h"
#include "Models/DictationQuestion/ReadQuestion.h"
#include "Models/DictationQuestion/UserDictationQuestionStatus.h"
#include "Models/DictationQuestion/WriteQuestion.h"
#include "Services/DictationQuestion/ReadWriteQuestionService.h"
#include "Time/WallClock.h"
#include "UI/Button.h"
#include "UI/Text.h"
#include "Views/Buttons/PressGuard.h"
#include "Views/FreeHand/FreeHand.h"
#include "game/Road/Road.h"
#include "game/Support/KanaPen.h"
#include "Framework/GameRandom.h"
#include "KanaForms.h"
#include "Plugins/HwRecgSysCoreObject.h"
#include "Text/Utf.h"

#include <gtest/gtest.h>

#include <chrono>
#include <random>
#include <vector>

namespace game::test {
namespace {
using Scenes = SceneTransitionManager::Scenes;
using namespace std::chrono_literals;

// Looked up on each call and not kept, because the first test ends the program and starts it
// again.
UserData2& Player() { return *UserDataManager::Instance().UserData(); }

template <class T>
T* Screen()
{
    return engine::Object::FindObjectOfType<T>();
}

class DiagnosisRoadTest : public ::testing::Test {
protected:
    // The first test counts playing days, so it needs a clock that moves only when the test says
    // so.
    void SetUp() override { engine::WallClock::SetFixed(RoadMorning()); }
    void TearDown() override { engine::WallClock::Reset(); }

    // Waits out the title's login check and closes the bonus popup with its OK button.
    void CloseLoginBonus(int playingDay)
    {
        // ASSERT leaves only this helper, not the test that called it. The day counts are checked
        // while the popup is still open: the reward is already booked before OK is tapped.
        ASSERT_TRUE(road.world().RunUntil([] { return Screen<LoginBonusPopupWindow>() != nullptr; }, 60))
            << "a new playing day pays its bonus";
        EXPECT_EQ(Player().PlayingDays(), playingDay);
        EXPECT_EQ(Player().LoginRewardGotPlayingDays(), playingDay);
        road.world().Run(0.6f); // the stamp lands
        ASSERT_TRUE(road.Tap("OkButton"));
        road.world().Frames(2);
        EXPECT_EQ(Screen<LoginBonusPopupWindow>(), nullptr);
    }

    // Each character of the question on screen drawn on the pad and read right, then the judgement.
    void AnswerOnPad(WriteQuestionUIController& screen)
    {
        // The mode decides which question object is asked: a write question wants its kanji, a
        // read question the kana of its reading.
        const bool write = screen.GetMode() == WriteQuestionUIController::Mode::KanjiWriteQuestion;
        const List<std::u16string> chars =
            write ? screen.CurrentWriteQuestion()->KanjiCharas() : screen.CurrentReadQuestion()->YomiCharas();
        for (const std::u16string& chara : chars)
            road.Write(*screen.freeHand, chara + u"一");
        // Runs through the time of the mark and the hold after it, with 0.1 s to spare, so that
        // the next question is not drawn on a pad still busy with the judgement.
        road.world().Run(WriteQuestionUIController::RightAnswerMarkSeconds +
            WriteQuestionUIController::RightAnswerHoldSeconds + 0.1f);
    }

    // The answer shown, then passed: the same button twice.
    void WatchAndPass()
    {
        ASSERT_TRUE(road.Tap("WatchAnswerButton"));
        // Both waits run just past PressGuard::Seconds, as the same button is tapped again and the
        // next question may need it too.
        road.world().Run(PressGuard::Seconds + 0.05f);
        ASSERT_TRUE(road.Tap("WatchAnswerButton"));
        road.world().Run(PressGuard::Seconds + 0.05f);
    }

    // The questions up to the recall; returns how many were asked.
    int PlayQuestions()
    {
        // The limit of 20 lies above the 16 questions expected, so a test that never leaves the
        // question scene ends with a wrong count instead of looping for ever.
        int asked = 0;
        while (asked < 20 && GameWorld::Transitions().isActiveScene(Scenes::Type::WriteQuestion)) {
            auto* screen = Screen<WriteQuestionUIController>();
            if (screen == nullptr)
                break;
            // Counting from 0, question 8 is the ninth and opens the write half. The exact count
            // of 1 also catches a page that fails to open or opens twice.
            if (asked == 0 || asked == 8) {
                EXPECT_EQ(road.ClosePopups(), 1) << "the how-to page of the test and of its write half";
            }
            // Question 2 is the one given up, which is why the caller expects 15 right answers out
            // of 16.
            if (asked == 2)
                WatchAndPass();
            else
                AnswerOnPad(*screen);
            ++asked;
            // Settling comes before the loop looks at the scene again, since the last answer leads
            // on to the recall.
            road.world().Settle();
        }
        return asked;
    }

    void Recall(const DictationQuestionCondition& condition)
    {
        auto* recall = engine::Object::FindObjectOfType<RememberAnswerEntryViewController>();
        ASSERT_NE(recall, nullptr);
        // Taps the choices in the order of the remembered list, as the points are for kanji in
        // their places. The break keeps it to one cell for each kanji. A kanji without a cell is
        // passed over without a tap and shows up in the points below.
        for (const std::u16string& kanji : condition.rememberKanjiList)
            for (const auto& cell : recall->rememberChoiceButtonCells)
                if (cell->Kanji() == kanji) {
                    ASSERT_TRUE(road.Tap(cell->gameObject()));
                    break;
                }
        EXPECT_EQ(condition.rememberPoint, 80) << "the whole row in place";
        road.world().Run(RememberAnswerEntryViewController::MarkSeconds + 0.1f);
        ASSERT_TRUE(road.Tap("BottomButton")); // 次へ
    }

    // Taps the ranking's one tappable row and writes 川 as its name in the rename window.
    void RenameNewRow(ScoreRankingUIController& ranking)
    {
        std::vector<int> tappable;
        // Looks through the five rows of the list for those that accept a tap. The player may
        // rename just the row this test has added, so exactly one index must be found.
        for (int i = 0; i < 5; ++i)
            if (ranking.listController->Cells()[static_cast<std::size_t>(i)]->button->interactableSelf())
                tappable.push_back(i);
        ASSERT_EQ(tappable.size(), 1u) << "only the new row";
        auto& row = *ranking.listController->Cells()[static_cast<std::size_t>(tappable[0])];
        EXPECT_EQ(row.userNameText->text(), u"漢字力太郎");
        ASSERT_TRUE(road.Tap(row.gameObject()));
        road.world().Frames(2);
        auto* window = Screen<NameEntryWindowController>();
        ASSERT_NE(window, nullptr);
        // The old name is cleared first, or the new character would not stand alone in it.
        ASSERT_TRUE(road.Tap("AllClearButton"));
        // One drawing with three candidates: 山 is the best guess and 川 the second. Tapping cell 1
        // and then finding 川 as the name proves that the choice in the list counts and not the
        // first guess.
        road.Write(*window->uiController->freeHand, u"山川谷");
        ASSERT_GE(window->uiController->charaListController->Cells().size(), 2u);
        ASSERT_TRUE(road.Tap(window->uiController->charaListController->Cells()[1]->gameObject()));
        EXPECT_EQ(window->GetUserName(), u"川");
        ASSERT_TRUE(road.Tap("OkButton"));
        road.world().Frames(2);
        EXPECT_EQ(Screen<NameEntryWindowController>(), nullptr);
        // The row shows the new name as soon as the window has closed, without the ranking being
        // opened again.
        EXPECT_EQ(row.userNameText->text(), u"川");
    }

    // One road for the whole test, so that both starts of the program work on the same data
    // folder.
    Road road;
};

TEST_F(DiagnosisRoadTest, ATotalTestFromTitleToTheRenamedRankingIsKeptAcrossARestart)
{
    road.StartProgram();
    ASSERT_TRUE(GameWorld::Transitions().isActiveScene(Scenes::Type::Title));
    CloseLoginBonus(1);

    ASSERT_TRUE(road.Tap("DictationQuestionButton"));
    ASSERT_TRUE(road.Arrive(Scenes::Type::DictationQuestionMenu));
    EXPECT_EQ(road.ClosePopups(), 1) << "the menu's how-to page on the first visit";
    ASSERT_TRUE(road.Tap("TotalQuestionButton"));
    ASSERT_TRUE(road.Arrive(Scenes::Type::RememberQuestion));
    EXPECT_EQ(road.ClosePopups(), 1) << "the total test's how-to page";
    // Taken from the memory display and read again after the questions: the test relies on the
    // game filling this same condition all the way to the recall.
    const auto condition = Screen<RememberQuestionSceneStateController>()->Condition();
    ASSERT_TRUE(road.Tap("BottomButton")); // 次へ: to the questions
    ASSERT_TRUE(road.Arrive(Scenes::Type::WriteQuestion));

    EXPECT_EQ(PlayQuestions(), 16);
    ASSERT_TRUE(road.Arrive(Scenes::Type::RememberQuestion)) << "the recall after the questions";
    // Both halves together: 16 questions less the one passed make 15.
    EXPECT_EQ(condition->readQuestionRightedCount + condition->writeQuestionRightedCount, 15);
    Recall(*condition);
    ASSERT_TRUE(road.Arrive(Scenes::Type::WriteQuestionResult));
    // At least one, because how many achievements a first test reaches is not the point here.
    EXPECT_GE(road.ClosePopups(), 1) << "the achievements of a first test";

    ASSERT_TRUE(road.Tap("NextButton"));
    ASSERT_TRUE(road.Arrive(Scenes::Type::ScoreRanking));
    ASSERT_TRUE(road.Tap("AdPanel/Shade/Close")) << "the interstitial the result announced";
    EXPECT_EQ(road.ClosePopups(), 1) << "the ranking's how-to page, after the ad";
    auto* ranking = Screen<ScoreRankingUIController>();
    ASSERT_NE(ranking, nullptr);
    EXPECT_EQ(ranking->CurrentCategory(), Enums::Category::TotalQuestion);
    RenameNewRow(*ranking);
    // A copy of the text, since the label is gone after the restart, when the second day's ranking
    // is compared with it. Row 0 is the new row, the only one so far.
    const std::u16string point = ranking->listController->Cells()[0]->pointText->text();
    ASSERT_TRUE(road.Tap("FinishButton"));
    ASSERT_TRUE(road.Arrive(Scenes::Type::DictationQuestionMenu));
    ASSERT_TRUE(road.Tap("ReturnButton"));
    ASSERT_TRUE(road.Arrive(Scenes::Type::Title));
    road.EndProgram();

    engine::WallClock::SetFixed(RoadMorning() + 24h); // the engine's end restored the system clock
    road.StartProgram();
    CloseLoginBonus(2);
    // The name written in the ranking row has become the player's own name as well, not just that
    // of the row.
    EXPECT_EQ(Player().UserName(), u"川");
    const auto status =
        ApplicationComponentManager::Instance().Get<ReadWriteQuestionService>()->LoadUserDictationQuestionStatus();
    // The stored data is checked before the screens, so a failure tells whether the saving or the
    // display went wrong.
    EXPECT_EQ(status->DiagnoseCount(), 1);
    EXPECT_EQ(status->TotalizerQuestionCount(), 16);
    const auto rows = ApplicationComponentManager::Instance().Get<UserTotalQuestionResults>()->SelectAllOrderByDescendingPoint();
    ASSERT_EQ(rows->Count(), 1);
    EXPECT_EQ((*rows)[0]->UserName(), u"川");

    // The same, as the screens show it.
    ASSERT_TRUE(road.Tap("DictationQuestionButton"));
    ASSERT_TRUE(road.Arrive(Scenes::Type::DictationQuestionMenu));
    EXPECT_EQ(road.ClosePopups(), 0) << "the page was seen on the first day";
    EXPECT_EQ(Screen<DictationQuestionMenuStateController>()->diagnoseCountText->text(), u"1回");
    ASSERT_TRUE(road.Tap("ScoreButton"));
    ASSERT_TRUE(road.Arrive(Scenes::Type::ScoreRanking));
    // The earlier pointer belonged to a screen of the ended program, so the ranking has to be
    // looked up again.
    ranking = Screen<ScoreRankingUIController>();
    ASSERT_NE(ranking, nullptr);
    EXPECT_EQ(ranking->listController->Cells()[0]->userNameText->text(), u"川");
    EXPECT_EQ(ranking->listController->Cells()[0]->pointText->text(), point);
}

// A kana with a voiced or semi-voiced mark, or a small one.
bool HasMarkedOrSmallKana(const std::u16string& text)
{
    // Unicode puts a voiced kana right after its plain one and a semi-voiced kana two after it: は
    // is U+306F, ば U+3070 and ぱ U+3071. So ば is found as the voiced form of the code before it,
    // and ぱ as the semi-voiced form of the code two before it. A plain は matches none of the
    // three.
    for (const char32_t c : engine::ToCodePoints(text))
        if (platform::KanaForms::IsSmall(c) || platform::KanaForms::Voiced(c - 1) == c ||
            platform::KanaForms::SemiVoiced(c - 2) == c)
            return true;
    return false;
}

// The read questions of a total test written kana by kana on the pad and read by the real recogniser;
// the write questions watched and passed.
TEST_F(DiagnosisRoadTest, TheReadQuestionsOfATotalTestAreWrittenKanaByKana)
{
    // With no factory set, the drawings go to the real recogniser instead of a list of candidates
    // given by the test.
    HwRecgSysCoreObject::SetFactory(nullptr);
    // The fixed seed picks the same questions on each run, and the check for marked or small kana
    // at the end depends on which readings come up. The upper bound is exclusive: (2, 5) gives 2
    // to 4. It is set before the program starts, so that no draw escapes it.
    GameRandom::SetGenerator([random = std::mt19937(3)](int min, int max) mutable {
        return max > min ? min + static_cast<int>(random() % static_cast<unsigned>(max - min)) : min;
    });
    road.StartProgram();
    CloseLoginBonus(1);
    ASSERT_TRUE(road.Tap("DictationQuestionButton"));
    ASSERT_TRUE(road.Arrive(Scenes::Type::DictationQuestionMenu));
    road.ClosePopups();
    ASSERT_TRUE(road.Tap("TotalQuestionButton"));
    ASSERT_TRUE(road.Arrive(Scenes::Type::RememberQuestion));
    road.ClosePopups();
    const auto condition = Screen<RememberQuestionSceneStateController>()->Condition();
    ASSERT_TRUE(road.Tap("BottomButton"));
    ASSERT_TRUE(road.Arrive(Scenes::Type::WriteQuestion));

    KanaPen pen;
    std::u16string readings;
    int reads = 0;
    for (int asked = 0; asked < 20 && GameWorld::Transitions().isActiveScene(Scenes::Type::WriteQuestion); ++asked) {
        road.ClosePopups(); // the how-to pages of the test and of its write half
        auto* screen = Screen<WriteQuestionUIController>();
        if (screen == nullptr)
            break;
        if (screen->GetMode() == WriteQuestionUIController::Mode::KanjiReadQuestion) {
            // Copied before the writing, because after the judgement the screen moves on to
            // another question.
            const std::u16string reading = screen->CurrentReadQuestion()->YomiString();
            pen.WriteEach(road.world(), *screen->freeHand, reading);
            road.world().Run(WriteQuestionUIController::RightAnswerMarkSeconds +
                WriteQuestionUIController::RightAnswerHoldSeconds + 0.1f);
            readings += reading + u" ";
            ++reads;
        } else {
            WatchAndPass();
        }
        road.world().Settle();
    }
    // The fixture's TearDown resets only the clock, so the generator is given back here.
    GameRandom::SetGenerator(nullptr);
    // Without a minimum the next check would also pass with no read question at all, as 0 equals
    // 0.
    EXPECT_GE(reads, 3);
    // No reading may be misread; if one was, the message lists all the readings written.
    EXPECT_EQ(condition->readQuestionRightedCount, reads) << engine::ToUtf8(readings);
    EXPECT_TRUE(HasMarkedOrSmallKana(readings)) << engine::ToUtf8(readings);
}

} // namespace
} // namespace game::test
