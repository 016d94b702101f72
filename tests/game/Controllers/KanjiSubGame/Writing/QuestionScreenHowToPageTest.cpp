// The how-to pages of the games on the question screen: on the first visit the page of the game
// played opens once the slide-in has ended (a scene serving several games chooses it by game type),
// it counts as seen once closed, and the next visit opens nothing.
#include "Controllers/Commons/UI/Popup/WebViewPopupWindow.h"
#include "Controllers/Commons/UI/Widgets/SceneOperatingInstructionController.h"
#include "Core/GameObject.h"
#include "Managers/UserDataManager/UserDataManager.h"
#include "Text/Utf.h"
#include "game/Controllers/KanjiSubGame/DifficultRead/DifficultReadGames.h"
#include "game/Controllers/KanjiSubGame/Writing/WritingGames.h"

#include <gtest/gtest.h>

#include <string>

namespace game::test {
namespace {
using Type = Enums::KanjiGameType;
using Pages = SceneOperatingInstructionController::Pages;

// One game, the name of the object that holds its how-to controller, and the page that must open.
// Several games share one holder, so the holder alone does not show that the choice by game type
// worked; the page name does.
struct PageCase {
    Type type;
    const char* holder;
    std::string page;
};

// Page names are kept as UTF-8 strings here while the user data takes UTF-16, so the name is
// converted for every read and write of the mark.
bool Seen(const std::string& page) { return UserDataManager::Instance().IsOpendOperatingInstruction(engine::ToUtf16(page)); }

// Gives null both when no object has the name and when the object lacks the controller, so the
// caller can report either case with the holder's name.
SceneOperatingInstructionController* HowTo(const char* holder)
{
    engine::GameObject* object = engine::GameObject::Find(holder);
    return object ? object->GetComponent<SceneOperatingInstructionController>() : nullptr;
}

// The page chosen and opened on the first visit; closed, it is seen.
void ExpectFirstVisitOpens(const PageCase& c)
{
    // The ASSERT checks leave only this helper, not the test that called it, so after a failure
    // the calling loop still goes on to its next game.
    SceneOperatingInstructionController* howTo = HowTo(c.holder);
    ASSERT_NE(howTo, nullptr) << c.holder;
    EXPECT_EQ(howTo->webViewName, c.page);
    ASSERT_NE(howTo->webViewPopup.get(), nullptr) << c.page << " did not open";
    // Checked while the popup is still open: opening the page must not mark it, only closing it
    // does. Moved below the close, this check would fail.
    EXPECT_FALSE(Seen(c.page));
    howTo->CloseWebViewPopup();
    EXPECT_TRUE(Seen(c.page));
}

TEST(QuestionScreenHowToPageTest, TheDifficultReadingScenesOpenThePageOfTheGamePlayed)
{
    DifficultReadGames games;
    const PageCase cases[] = {
        {Type::DifficultReadStation, "DifficultReadQuestionSceneStateController", Pages::DifficultReadStation},
        {Type::DifficultReadKanji, "DifficultReadQuestionSceneStateController", Pages::DifficultReadKanji},
        {Type::VarietyKanji, "DifficultReadQuestionSceneStateController", Pages::VarietyKanji},
        {Type::DifficultReadStationChoice, "DifficultReadChoiceQuestionSceneStateController",
            Pages::DifficultReadStationChoice},
        {Type::DifficultReadKanjiChoice, "DifficultReadChoiceQuestionSceneStateController",
            Pages::DifficultReadKanjiChoice},
        {Type::VarietyKanjiChoice, "DifficultReadChoiceQuestionSceneStateController", Pages::VarietyKanjiChoice}};
    // Every mark is cleared before the first game starts, and none is cleared again later. When
    // the loop below ends, all six pages have been closed and count as seen, which the last start
    // of this test relies on.
    for (const PageCase& c : cases)
        UserDataManager::Instance().SetOpendOperatingInstruction(engine::ToUtf16(c.page), 0);
    for (const PageCase& c : cases) {
        ASSERT_TRUE(games.Start(c.type)) << c.page;
        ExpectFirstVisitOpens(c);
    }
    // This game was the second case above and its page was closed there, so this is its second
    // visit. The holder is still looked up, but its popup must be null.
    ASSERT_TRUE(games.Start(Type::DifficultReadKanji));
    EXPECT_EQ(HowTo("DifficultReadQuestionSceneStateController")->webViewPopup.get(), nullptr) << "seen: not again";
}

TEST(QuestionScreenHowToPageTest, ThePersonWarlordAndTourScenesOpenTheirPages)
{
    WritingGames games;
    const PageCase people[] = {
        {Type::PrimeMinisterChoice, "PersonChoiceQuestionSceneStateController", Pages::PrimeMinisterChoice},
        {Type::YokodunaChoice, "PersonChoiceQuestionSceneStateController", Pages::YokodunaChoice},
        {Type::ShogunChoice, "PersonChoiceQuestionSceneStateController", Pages::ShogunChoice},
        {Type::GeneralWrite, "GeneralWriteQuestionSceneStateController", Pages::GeneralWrite}};
    // Kept out of the list because StartFromMenu ends on the tour's menu for this game, not on a
    // question. It needs the further step through StartTour.
    const PageCase tour {Type::AroundJapan, "AroundJapanQuestionSceneStateController", Pages::AroundJapanQuestion};
    // The constructor of WritingGames marks the question screens' pages as seen, so the marks have
    // to be cleared after it has run. Cleared earlier, they would be set again and no page would
    // open.
    for (const PageCase& c : people)
        UserDataManager::Instance().SetOpendOperatingInstruction(engine::ToUtf16(c.page), 0);
    UserDataManager::Instance().SetOpendOperatingInstruction(engine::ToUtf16(tour.page), 0);
    for (const PageCase& c : people) {
        ASSERT_TRUE(games.StartFromMenu(c.type)) << c.page;
        ExpectFirstVisitOpens(c);
    }
    // StartTour works on the controller of the tour's menu, so that scene has to be active first.
    ASSERT_TRUE(games.Open(WritingGames::Scenes::Type::AroundJapanMenu));
    ASSERT_TRUE(games.StartTour(0));
    ExpectFirstVisitOpens(tour);
}

} // namespace
} // namespace game::test
