// The handwritten name editor on the name entry screen: candidates, choosing, erasing by text
// element, spaces and cursor by mode, the mode panel and the name's length limit.
#include "Controllers/DictationQuestion/NameEntry/NameEntryUIController.h"
#include "UI/Graphic.h"
#include "UI/Text.h"
#include "game/Controllers/DictationQuestion/RankingWorld.h"

#include <gtest/gtest.h>

namespace game::test {
namespace {

using Mode = FreeHand::RecgMode;

// Exercises the name editor on the real name entry screen, reached through settings. Candidates
// come from strokes on the pad or are fed straight to the stroke-end handler, which makes one
// candidate of each character in the string. Decision, space, erase and mode buttons then act
// differently depending on whether candidates are shown, so the tests check the key labels and the
// candidate list along with the name. The shown text is the name plus a cursor, which is why both
// are compared separately.
class NameEntryEditorTest : public RankingWorld {
protected:
    NameEntryUIController* editor = nullptr;

    void SetUp() override
    {
        // The base class prepares the world that the two slides below move through.
        RankingWorld::SetUp();
        SlideTo(Scenes::Type::PlayerSetting);
        SlideTo(Scenes::Type::NameEntry);
        editor = engine::Object::FindObjectOfType<NameEntryUIController>();
        ASSERT_NE(editor, nullptr);
    }

    std::u16string ClearLabel() const { return editor->clearButtonText->text(); }
    std::u16string SpaceLabel() const { return editor->spaceButtonText->text(); }
    std::u16string Shown() const { return editor->nameText->text(); }
    // Presses erase until the name is empty. If candidates are showing, the first press just
    // discards them and the loop goes on.
    void EmptyName()
    {
        while (!editor->CurrentName().empty())
            editor->OnClickBackSpaceButton();
    }
};

TEST_F(NameEntryEditorTest, StartsFromThePlayersNameWithoutCandidates)
{
    EXPECT_EQ(editor->CurrentName(), u"漢字力太郎");
    EXPECT_EQ(Shown(), u"漢字力太郎＿");
    EXPECT_EQ(ClearLabel(), u"一字消す");
    EXPECT_EQ(SpaceLabel(), u"スペース");
    EXPECT_FALSE(editor->IsShowCharas());
    EXPECT_TRUE(editor->charaListController->infoText->gameObject().activeSelf());
    EXPECT_TRUE(editor->freeHand->IsRecognizeAuto());
}

TEST_F(NameEntryEditorTest, AStrokeShowsCandidatesAndTheNextOneIsChosenByDecision)
{
    EmptyName();
    // The pad's stroke yields three candidates; the second is 川, which the space key reaches
    // below.
    WriteOnPad(editor->freeHand->gameObject());
    ASSERT_TRUE(editor->IsShowCharas());
    ASSERT_EQ(editor->charaListController->Cells().size(), 3u);
    EXPECT_FALSE(editor->charaListController->infoText->gameObject().activeSelf());
    EXPECT_EQ(ClearLabel(), u"消す");
    EXPECT_EQ(SpaceLabel(), u"次候補");

    // With several candidates the space key moves the selection, here from index 0 to 1, and adds
    // no space to the name.
    Tap("SpaceButton");
    EXPECT_EQ(editor->charaListController->CurrentIndex(), 1);
    const auto tint = [&](int cell) { return editor->charaListController->Cells()[cell]->button->targetGraphic()->tint(); };
    EXPECT_EQ(tint(1), editor->charaListController->currentButtonColor) << "the chosen candidate is tinted";
    EXPECT_EQ(tint(0), engine::Color::white());
    Tap("DecisionButton");
    EXPECT_EQ(editor->CurrentName(), u"川");
    EXPECT_FALSE(editor->IsShowCharas());
    EXPECT_EQ(ClearLabel(), u"一字消す");
    EXPECT_EQ(editor->freeHand->StrokeCount(), 0) << "the pad is cleared for the next character";

    // A tapped candidate goes in at once; the decision key without candidates does nothing.
    editor->OnStrokeEndFreeHand(u"田畑");
    // The handler was given 田 and 畑. The frames let the new cells take their places before the
    // second one is tapped.
    world.Frames(2);
    Tap(editor->charaListController->Cells()[1]->gameObject());
    EXPECT_EQ(editor->CurrentName(), u"川畑");
    editor->OnClickDecisionButton();
    EXPECT_EQ(editor->CurrentName(), u"川畑");
}

TEST_F(NameEntryEditorTest, EraseDiscardsCandidatesFirstThenOneTextElement)
{
    EmptyName();
    // 𠮟 takes two UTF-16 units, so the string is split into two candidates, not three, and
    // decision takes the first one whole.
    editor->OnStrokeEndFreeHand(u"𠮟吉");
    editor->OnClickDecisionButton();
    editor->OnStrokeEndFreeHand(u"a");
    editor->OnClickDecisionButton();
    ASSERT_EQ(editor->CurrentName(), u"𠮟a");

    editor->OnStrokeEndFreeHand(u"山");
    // This press removes the candidate 山. The next two take a and then 𠮟 from the name, although
    // three UTF-16 units are removed.
    editor->OnClickBackSpaceButton();
    EXPECT_FALSE(editor->IsShowCharas());
    EXPECT_EQ(editor->CurrentName(), u"𠮟a") << "erasing candidates leaves the name";
    editor->OnClickBackSpaceButton();
    editor->OnClickBackSpaceButton();
    EXPECT_EQ(editor->CurrentName(), u"") << "the surrogate pair goes whole";
    // Erasing an empty name does nothing, and the cursor remains.
    editor->OnClickBackSpaceButton();
    EXPECT_EQ(Shown(), u"＿");
}

TEST_F(NameEntryEditorTest, OneCandidateKeepsTheSpaceKeyAndItsSelection)
{
    editor->OnStrokeEndFreeHand(u"𠮟");
    EXPECT_EQ(SpaceLabel(), u"スペース");
    // There is no next candidate to move to, so the selection stays at index 0.
    editor->OnClickSpaceButton();
    EXPECT_EQ(editor->charaListController->CurrentIndex(), 0);
    EXPECT_EQ(editor->charaListController->GetCurrentSelectChara(), u"𠮟");
}

TEST_F(NameEntryEditorTest, SpaceAndCursorFollowTheMode)
{
    EmptyName();
    // The first press opens the mode panel. While it is open the same button stands for the all
    // mode, so pressing it again picks that mode and closes the panel.
    Tap("RecgModeAllButton");
    ASSERT_TRUE(editor->recgModeButtons->activeSelf());
    Tap("RecgMode2");
    EXPECT_EQ(editor->RecgMode(), Mode::Alphabet);
    EXPECT_FALSE(editor->recgModeButtons->activeSelf());
    // With the panel closed this label names the current mode; once open it offers すべて.
    EXPECT_EQ(editor->recgModeButtonTexts[0]->text(), u"英字");
    EXPECT_EQ(editor->freeHand->CurrentRecgMode(), Mode::Alphabet);
    editor->OnClickSpaceButton();
    // Alphabet mode enters a half-width space and shows a half-width cursor. In all mode below,
    // both are full width, and the earlier half-width space stays in the name.
    EXPECT_EQ(Shown(), u" _");

    Tap("RecgModeAllButton");
    EXPECT_EQ(editor->recgModeButtonTexts[0]->text(), u"すべて");
    Tap("RecgModeAllButton");
    EXPECT_EQ(editor->RecgMode(), Mode::All);
    EXPECT_FALSE(editor->IsChangeRecgMode());
    editor->OnClickSpaceButton();
    EXPECT_EQ(Shown(), u" \u3000＿");

    // Changing the mode keeps the shown candidates.
    editor->OnStrokeEndFreeHand(u"山川");
    editor->OnClickRecgModeAllButton();
    editor->OnClickRecgModeOtherButton(1);
    EXPECT_EQ(editor->RecgMode(), Mode::KanjiKana);
    EXPECT_TRUE(editor->IsShowCharas());
    editor->OnClickRecgModeAllButton();
    editor->OnClickRecgModeOtherButton(9);
    EXPECT_EQ(editor->RecgMode(), Mode::KanjiKana) << "an index outside the panel keeps the mode";
}

TEST_F(NameEntryEditorTest, TheNameStopsAtEightCharacters)
{
    EmptyName();
    for (int i = 0; i < 7; ++i) {
        editor->OnStrokeEndFreeHand(u"山");
        editor->OnClickDecisionButton();
    }
    // The eighth character is a surrogate pair, making nine UTF-16 units. It is still accepted, so
    // the limit counts text elements, not units.
    editor->OnStrokeEndFreeHand(u"𠮟");
    editor->OnClickDecisionButton();
    ASSERT_EQ(editor->CurrentName(), u"山山山山山山山𠮟");
    // A ninth character is refused, yet decision still closes the candidates. The space key is
    // refused in the same way.
    editor->OnStrokeEndFreeHand(u"川");
    editor->OnClickDecisionButton();
    editor->OnClickSpaceButton();
    EXPECT_EQ(editor->CurrentName(), u"山山山山山山山𠮟");
    EXPECT_FALSE(editor->IsShowCharas());
}

TEST_F(NameEntryEditorTest, TheListScrollsToKeepTheChoiceInViewAndRestartsOnANewRecognition)
{
    editor->OnStrokeEndFreeHand(u"一二三四五六七八九十");
    // Cell and viewport widths are read below, so the layout gets two frames to settle.
    world.Frames(2);
    CharaListController& list = *editor->charaListController;
    // Seven moves from index 0 select index 7, the eighth cell.
    for (int i = 0; i < 7; ++i)
        list.MoveNextSelectedCell();
    const engine::RectTransform& content = *list.listParent;
    const float visible = list.viewPortRectTran->rect().width;
    const float width = list.Cells()[0]->transform().rect().width;
    // The content moves left just far enough to show the choice. With cells 100 wide in a view of
    // 500, x would be 500 - 800 = -300.
    EXPECT_FLOAT_EQ(content.anchoredPosition().x, visible - 8 * width) << "the eighth cell ends at the right edge";

    editor->OnStrokeEndFreeHand(u"山川");
    // Without this reset, a short new list could lie outside the view at the old offset.
    EXPECT_FLOAT_EQ(list.listParent->anchoredPosition().x, 0);
    EXPECT_EQ(list.CurrentIndex(), 0);
    EXPECT_EQ(list.GetCurrentSelectChara(), u"山");
}

} // namespace
} // namespace game::test
