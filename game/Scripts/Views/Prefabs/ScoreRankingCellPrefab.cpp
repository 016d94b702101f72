/*
 * Builds one ranking row and prepares the list that stacks such rows. Build puts the cell
 * controller, card image and button on the root, then adds the icon and the text fields as
 * children and stores each in the controller, which fills them later. The columns are computed
 * from the left edge and from the card's width, so changing one width constant moves its
 * neighbours too. The blink components are made last because they attach to text objects that must
 * already exist.
 */
#include "Views/Prefabs/ScoreRankingCellPrefab.h"

#include "Controllers/DictationQuestion/ScoreRanking/ScoreRankingCellController.h"
#include "Controllers/DictationQuestion/ScoreRanking/ScoreRankingListController.h"
#include "Core/GameObject.h"
#include "UI/Button.h"
#include "UI/Image.h"
#include "UI/Text.h"
#include "UI/VerticalLayoutGroup.h"
#include "Views/Prefabs/RankIcons.h"
#include "Views/Theme/Theme.h"
#include "Views/Theme/UiLayout.h"

#include <string>

namespace game {

namespace {

constexpr float Padding = 18;
constexpr float IconSize = 60;
constexpr float RankWidth = 76;
constexpr float RightWidth = 160;
// Eight full-width characters (the longest name) fit the name's box at this size.
constexpr int NameFontSize = 30;
constexpr int PointFontSize = 34;
constexpr int RankFontSize = 30;
constexpr int SmallFontSize = 20;

// A text in a box given by its left edge and width from the card's left, in the upper or lower half.
engine::Text& Field(engine::GameObject& card, std::string name, float left, float width, bool upper, int fontSize,
    engine::Color color, engine::TextAnchor alignment)
{
    // The vertical anchors cover half the card and the height delta is 0, so the box is 62 high on
    // a card of 124. Only left and width are in units, measured from the card's left edge.
    engine::GameObject& object = *engine::GameObject::Create(std::move(name), &card);
    engine::RectTransform& rect = object.transform();
    rect.SetAnchorMin({0, upper ? 0.5f : 0});
    rect.SetAnchorMax({0, upper ? 1 : 0.5f});
    rect.SetPivot({0, 0.5f});
    rect.SetSizeDelta({width, 0});
    rect.SetAnchoredPosition({left, 0});
    engine::Text& text = UiLayout::Label(object, u"", fontSize, color, alignment);
    // A text wider than its box runs on in one line instead of wrapping into the other half.
    text.SetHorizontalOverflow(engine::HorizontalWrapMode::Overflow);
    return text;
}

TextBlinkColor& Blinking(engine::Text& text)
{
    auto& blink = *text.gameObject().AddComponent<TextBlinkColor>();
    blink.blinkColor = Theme::Vermilion;
    return blink;
}

// Places the rank picture at the card's left, centred in height. The icon controller is added to
// the card itself and only points at the picture's object.
void BuildIcon(engine::GameObject& card, ScoreRankingCellController& cell)
{
    engine::GameObject& object = *engine::GameObject::Create("RankIcon", &card);
    engine::RectTransform& rect = object.transform();
    rect.SetAnchorMin({0, 0.5f});
    rect.SetAnchorMax({0, 0.5f});
    rect.SetPivot({0, 0.5f});
    rect.SetSizeDelta({IconSize, IconSize});
    rect.SetAnchoredPosition({Padding, 0});
    auto& icon = *card.AddComponent<ScoreRankingIconController>();
    engine::Image& image = *object.AddComponent<engine::Image>();
    image.SetRaycastTarget(false);
    // Keeps the sprite's proportions when it is not square, inside the 60 by 60 box.
    image.SetPreserveAspect(true);
    icon.rankIconImage = &image;
    icon.icons = RankIcons::Icons();
    cell.rankIcon = &icon;
}

} // namespace

engine::Template ScoreRankingCellPrefab::Template() { return engine::Template("ScoreRankingCell", Build); }

void ScoreRankingCellPrefab::Build(engine::GameObject& root)
{
    root.transform().SetSizeDelta({Width, Height});
    auto& cell = *root.AddComponent<ScoreRankingCellController>();
    engine::Image& card = UiLayout::Panel(root, engine::Color::white());
    engine::Button& button = *root.AddComponent<engine::Button>();
    button.SetTargetGraphic(&card);
    engine::ColorBlock colors = button.colors();
    // A row whose button is disabled keeps its normal colour, so a row that cannot be pressed does
    // not look greyed out.
    colors.disabledColor = colors.normalColor;
    button.SetColors(colors);
    // The cell is passed as the listener's owner as well as captured by reference, since the
    // callback is only valid while the cell exists.
    button.onClick.Add(cell, [&cell] { cell.OnClickButton(); });
    cell.button = &button;

    BuildIcon(root, cell);
    // The rank starts at 18 + 60 + 6 = 84.
    const float rankLeft = Padding + IconSize + 6;
    cell.rankingText = &Field(root, "RankingText", rankLeft, RankWidth, true, RankFontSize, Theme::Ink,
        engine::TextAnchor::MiddleLeft);
    // Field gave the rank the upper half only; these anchors stretch it over the full height, so
    // it is centred beside the two-line name column.
    cell.rankingText->transform().SetAnchorMax({0, 1});
    cell.rankingText->transform().SetAnchorMin({0, 0});
    cell.rankingText->SetFontStyle(engine::FontStyle::Bold);
    const float nameLeft = rankLeft + RankWidth + 4;
    // The name starts at 84 + 76 + 4 = 164 and gets 600 - 164 - 160 - 18 = 258, enough for eight
    // full-width characters of 30, which need 240. The degree below shares this box width.
    const float nameWidth = Width - nameLeft - RightWidth - Padding;
    cell.userNameText = &Field(root, "UserNameText", nameLeft, nameWidth, true, NameFontSize, Theme::Ink,
        engine::TextAnchor::LowerLeft);
    cell.degreeText = &Field(root, "DegreeText", nameLeft, nameWidth, false, SmallFontSize, Theme::InkSoft,
        engine::TextAnchor::MiddleLeft);
    // The right column runs from 422 to 582, which leaves the same padding of 18 at the card's
    // right edge.
    const float rightLeft = Width - RightWidth - Padding;
    cell.pointText = &Field(root, "PointText", rightLeft, RightWidth, true, PointFontSize, Theme::Ink,
        engine::TextAnchor::LowerRight);
    cell.pointText->SetFontStyle(engine::FontStyle::Bold);
    cell.timeText = &Field(root, "TimeText", rightLeft, RightWidth, false, SmallFontSize, Theme::InkSoft,
        engine::TextAnchor::MiddleRight);

    auto& blinks = *root.AddComponent<TextBlinkColors>();
    // Only the rank, name and point blink; the degree and time keep their soft colour. The three
    // fields are dereferenced here, so they must be assigned before this loop.
    for (engine::Text* text : {cell.rankingText.get(), cell.userNameText.get(), cell.pointText.get()})
        blinks.blinkColors.emplace_back(&Blinking(*text));
    cell.textBlinkColors = &blinks;
}

void ScoreRankingCellPrefab::SetUpList(engine::GameObject& list, ScoreRankingListController& controller)
{
    auto& layout = *list.AddComponent<engine::VerticalLayoutGroup>();
    layout.SetSpacing(ListGap);
    // Without forced expansion the rows keep their own size, and spare room in the list is not
    // shared out between them.
    layout.SetChildForceExpandWidth(false);
    layout.SetChildForceExpandHeight(false);
    layout.SetChildAlignment(engine::TextAnchor::UpperCenter);
    controller.cellBase = Template();
    controller.listParent = &list.transform();
    // The list object serves as both the rows' parent and the viewport, as there is no separate
    // scrolling content here.
    controller.viewPortRectTran = &list.transform();
}

} // namespace game
