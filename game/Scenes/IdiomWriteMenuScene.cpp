/*
 * Builds the menus of the four- and three-character idiom writing games from one set of templates.
 * BuildMenu creates the layout and the state controller, then places from top to bottom a header
 * with a ranking button, the challenge button, three difficulty tabs and a scrolling list. The
 * list's rows come from BuildRow, and Badge and TileName are shared by the rows and the challenge
 * button. The variants differ only in the controller type and the texts passed in. Taps go to the
 * state controller, except those on a row, which go to the row's own cell controller.
 */
#include "IdiomWriteMenuScene.h"

#include "SceneRows.h"

#include "Controllers/Commons/UI/Widgets/MenuButtonController.h"
#include "Controllers/Commons/UI/Widgets/SceneOperatingInstructionController.h"
#include "Controllers/KanjiSubGame/IdiomWrite/IdiomWriteMenuStateController.h"
#include "Core/GameObject.h"
#include "Scene/Scene.h"
#include "Sprites/SpriteLibrary.h"
#include "UI/Button.h"
#include "UI/Image.h"
#include "UI/Text.h"
#include "UI/Toggle.h"
#include "UI/ToggleGroup.h"
#include "Views/Layout/CustomAreaLayout.h"
#include "Views/Buttons/ToggleSE.h"
#include "Views/Prefabs/SceneWidgetPrefabs.h"
#include "Views/Prefabs/SimplePopupWindowPrefab.h"
#include "Views/Scroll/InfiniteScroll.h"
#include "Views/Theme/Theme.h"
#include "Views/Theme/UiLayout.h"

#include <string>

namespace game {
namespace {
using Rows = SceneRows;

// Each position builds on the one before it. With a header of height h, the challenge button
// starts at h + 16, the tabs at h + 128 and the list at h + 212, so changing one height moves
// everything below it.
constexpr float ChallengeTop = Rows::HeaderHeight + 16;
constexpr float ChallengeHeight = 96;
constexpr float TabsTop = ChallengeTop + ChallengeHeight + 16;
constexpr float TabsHeight = 72;
constexpr float ListTop = TabsTop + TabsHeight + 12;
constexpr float CellHeight = 96;
constexpr float CellGap = 12;
constexpr float BadgeWidth = 120;

// The badge of a row or of the challenge button: a number or text at the right, or an icon there.
MenuButtonController& Badge(engine::GameObject& tile, engine::Button& button, float width)
{
    auto& badge = *tile.AddComponent<MenuButtonController>();
    badge.button = &button;
    engine::Text& value = UiLayout::ButtonLabel(button);
    value.SetFontSize(Theme::ButtonFontSize);
    value.SetColor(Theme::Vermilion);
    value.SetAlignment(engine::TextAnchor::MiddleRight);
    // On a label stretched over the tile, these insets leave a strip of BadgeWidth at the right:
    // it runs from width - 144 to width - 24, which is 120 wide.
    value.transform().SetOffsetMin({width - BadgeWidth - 24, 0});
    value.transform().SetOffsetMax({-24, 0});
    badge.targetText = &value;
    // The icon's centre lies 56 inside the right edge and half its width is 32, so it ends 24 from
    // the edge, just like the text.
    engine::GameObject& icon = UiLayout::Centred(tile, "Icon", {64, 64}, {width / 2 - 56, 0});
    engine::Image& image = *icon.AddComponent<engine::Image>();
    // Without this the icon could catch taps meant for the button beneath it.
    image.SetRaycastTarget(false);
    badge.targetIconImage = &image;
    engine::SpriteLibrary& sprites = engine::SpriteLibrary::Shared();
    badge.starSprite = sprites.Load("Textures/Icons/star");
    badge.crownSprite = sprites.Load("Textures/Icons/crown");
    badge.lockSprite = sprites.Load("Textures/Icons/lock");
    badge.subMenuSprite = sprites.Load("Textures/Icons/submenu");
    return badge;
}

engine::Text& TileName(engine::GameObject& tile, float width, const std::u16string& text)
{
    // The name starts at 24 and is width - 168 wide, so it ends at width - 144, exactly where the
    // badge text begins. A long name therefore has to fit without the badge's strip.
    engine::GameObject& name = Rows::LeftRow(tile, "MenuText", {width - BadgeWidth - 48, CellHeight - 16}, 24);
    engine::Text& label = UiLayout::Label(name, text, Theme::ButtonFontSize, Theme::Ink, engine::TextAnchor::MiddleLeft);
    label.SetFontStyle(engine::FontStyle::Bold);
    return label;
}

template <const char16_t* Name>
void BuildRow(engine::GameObject& root)
{
    // The root is taller than the tile by CellGap: 108 against 96. With the tile centred, 6 remain
    // above and below, which puts 12 between neighbouring rows.
    root.transform().SetSizeDelta({Rows::RowWidth, CellHeight + CellGap});
    engine::GameObject& tile = UiLayout::Centred(root, "Cell", {Rows::RowWidth, CellHeight});
    engine::Button& button = UiLayout::Button(tile, u"", UiLayout::ButtonStyle::Secondary);
    tile.GetComponent<engine::Image>()->SetColor(Theme::OnAccent);
    auto& cell = *root.AddComponent<IdiomWriteMenuCellController>();
    // The block name arrives as a template argument, which leaves BuildRow with the root as its
    // only parameter, the form in which it is passed to engine::Template.
    cell.blockName = Name;
    cell.buttonController = &Badge(tile, button, Rows::RowWidth);
    cell.menuTitleText = &TileName(tile, Rows::RowWidth, u"");
    button.onClick.Add(cell, [&cell] { cell.OnClickButton(); });
}

template <class Controller>
void BuildTabs(engine::GameObject& content, Controller& screen)
{
    engine::GameObject& bar = Rows::TopRow(content, "DifficultyTabs", TabsTop, {Rows::RowWidth, TabsHeight});
    auto& group = *bar.AddComponent<engine::ToggleGroup>();
    const std::u16string labels[] = {u"初級", u"中級", u"上級"};
    const float width = Rows::RowWidth / 3;
    for (int i = 0; i < 3; ++i) {
        // Subtracting 1 turns the indices 0, 1 and 2 into offsets of -1, 0 and 1 widths, which
        // centres the three tabs on the bar. Each is 8 narrower than its third, leaving a gap of
        // 8.
        engine::GameObject& tab = UiLayout::Centred(
            bar, "DifficultyToggle" + std::to_string(i), {width - 8, TabsHeight}, {(static_cast<float>(i) - 1) * width, 0});
        engine::Image& face = UiLayout::Panel(tab, Theme::PaperShade);
        engine::GameObject& on = UiLayout::Fill(tab, "On");
        engine::Image& mark = UiLayout::Panel(on, Theme::Ochre);
        mark.SetRaycastTarget(false);
        UiLayout::Label(UiLayout::Fill(tab, "Label"), labels[i], Theme::ButtonFontSize, Theme::Ink).SetRaycastTarget(false);
        auto& toggle = *tab.AddComponent<engine::Toggle>();
        toggle.SetTargetGraphic(&face);
        toggle.SetGraphic(&mark);
        toggle.SetGroup(&group);
        // No tab is on when the builder ends, and the change is made without calling the handlers.
        toggle.SetIsOnWithoutNotify(false);
        auto& sound = *tab.AddComponent<ToggleSE>();
        // The new value is dropped, so the controller has to read the toggles to learn which tab
        // is on.
        toggle.onValueChanged.Add(screen, [&screen](bool) { screen.OnValueChangedDiffcultyToggle(); });
        // Both lists grow in the same step, so one index means the same tab in each.
        screen.diffcultyToggles.push_back(&toggle);
        screen.diffcultyToggleSes.push_back(&sound);
    }
}

template <class Controller, const char16_t* Name>
void BuildMenu(const char* holderName, const std::u16string& title)
{
    engine::GameObject& canvas = *engine::GameObject::Create("Canvas");
    UiLayout::ScreenCanvas(canvas);
    CustomAreaLayout& layout = CustomAreaLayout::AddTo<CustomAreaLayout>(canvas);
    engine::GameObject& holder = UiLayout::Fill(layout.gameArea->gameObject(), holderName);
    engine::GameObject& content = UiLayout::Fill(holder, "Content");
    SceneWidgetPrefabs::Background(content, BackgroundImageController::BGKeyType::default_);

    auto& screen = *holder.AddComponent<Controller>();
    screen.customAreaLayout = &layout;
    screen.networkCheckPopupPrefab = SimplePopupWindowPrefab::Template();
    // Created before the header, because the title's callback captures it.
    auto& howTo = *holder.AddComponent<SceneOperatingInstructionController>();
    howTo.webViewName = SceneOperatingInstructionController::Pages::IdiomWriteMenu;
    screen.sceneOperatingInstructionController = &howTo;
    Rows::Header(
        content, title, u"戻る", screen, [&screen] { screen.OnClickReturnButton(); },
        [&howTo] { howTo.OnClickTittleButton(); });
    // The result of Find is used unchecked, so this relies on Rows::Header having made a child
    // named Header.
    engine::GameObject& header = content.transform().Find("Header")->gameObject();
    // The centre is 95 from the right screen edge and half the width is 75, so 20 stay free beside
    // the button.
    engine::GameObject& ranking = UiLayout::Centred(header, "RankingButton", {150, 64}, {Rows::ScreenWidth / 2 - 95, 0});
    engine::Button& rankingButton = UiLayout::Button(ranking, u"ランキング", UiLayout::ButtonStyle::Primary);
    UiLayout::ButtonLabel(rankingButton).SetFontSize(Theme::BodyFontSize - 2);
    rankingButton.onClick.Add(screen, [&screen] { screen.OnClickScoreButton(); });

    engine::GameObject& challenge = Rows::TopRow(content, "ChallengeButton", ChallengeTop, {Rows::RowWidth, ChallengeHeight});
    engine::Button& challengeButton = UiLayout::Button(challenge, u"", UiLayout::ButtonStyle::Secondary);
    challenge.GetComponent<engine::Image>()->SetColor(Theme::OnAccent);
    screen.charangeMenuButtonController = &Badge(challenge, challengeButton, Rows::RowWidth);
    TileName(challenge, Rows::RowWidth, u"チャレンジ");
    challengeButton.onClick.Add(screen, [&screen] { screen.OnClickMenuChallengeModeButton(); });

    BuildTabs(content, screen);
    engine::GameObject& view = UiLayout::Fill(content, "MenuScrollView");
    // The list fills the space below the tabs, down to 16 above the bottom edge.
    view.transform().SetOffsetMax({-Rows::Margin, -ListTop});
    view.transform().SetOffsetMin({Rows::Margin, 16});
    InfiniteScroll& infinite = Rows::RecyclingList(view, engine::Template("IdiomWriteMenuRow", BuildRow<Name>), 9);
    auto& list = *infinite.gameObject().AddComponent<IdiomWriteMenuListController>();
    list.infiniteScroll = &infinite;
    // The row count is read through the controller's type, so each variant brings its own.
    list.max = Controller::Screens::Manager::Game::MenuBlockNum;
    screen.menuListController = &list;
}

// These are named arrays because a string literal cannot be a template argument.
constexpr char16_t FourBlockName[] = u"四字熟語";
constexpr char16_t ThreeBlockName[] = u"三字熟語";
} // namespace

void IdiomWriteMenuScene::BuildFour(engine::Scene)
{
    BuildMenu<FourCharacterIdiomWriteMenuStateController, FourBlockName>(
        "FourCharacterIdiomWriteMenuStateController", u"書き取り四字熟語");
}

void IdiomWriteMenuScene::BuildThree(engine::Scene)
{
    BuildMenu<ThreeCharacterIdiomWriteMenuStateController, ThreeBlockName>(
        "ThreeCharacterIdiomWriteMenuStateController", u"書き取り三字熟語");
}

} // namespace game
