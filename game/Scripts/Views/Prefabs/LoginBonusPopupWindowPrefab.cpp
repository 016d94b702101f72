/*
 * Builds the login bonus window: a greeting, a row of five reward cells, today's reward, a maxim
 * and OK. Build adds the window component and stacks the rows in a PopupWindowFrame, while Cell,
 * TodayRow and MaximBox fill them and store the parts that change in the cell or window. Each cell
 * carries its own stamp with an Animator, hidden at first. Texts such as "×0" are starting values.
 */
#include "Views/Prefabs/LoginBonusPopupWindowPrefab.h"

#include "Animation/Animator.h"
#include "Controllers/Title/LoginBonusPopupWindow.h"
#include "Controllers/Title/LoginBonusRewardCellController.h"
#include "Core/GameObject.h"
#include "Sprites/SpriteLibrary.h"
#include "UI/Button.h"
#include "UI/Image.h"
#include "UI/Shape.h"
#include "UI/Text.h"
#include "Views/LoginBonusStampAnimator.h"
#include "Views/Prefabs/PopupWindowFrame.h"
#include "Views/Theme/Theme.h"

#include <string>

namespace game {
namespace {
constexpr float MessageHeight = 86;
constexpr float CellsHeight = 156;
// Five cells and four gaps take 5 * 92 + 4 * 11 = 504 units of the window's width, so a change to
// either must still fit there.
constexpr float CellWidth = 92;
constexpr float CellGap = 11;
constexpr float TodayHeight = 84;
// Divided from top to bottom into 6 inset, 40 caption, 12 gap, 172 text and 6 inset, 236 in all.
constexpr float MaximHeight = 236;
constexpr float MaximCaptionHeight = 40;
constexpr float MaximInset = 6;
// The longest maxim with its speaker runs to six lines.
constexpr float MaximTextHeight = MaximHeight - 2 * MaximInset - MaximCaptionHeight - 12;
constexpr float StampSize = 84;
constexpr engine::Color White {1, 1, 1, 1};
constexpr engine::Color PastFilter {0, 0, 0, 0.28f};

// Draws a coin from shapes, its mark scaled with the size: 50 * 0.45 is cut to a font size of 22.
// The disc is no raycast target, so it takes no pointer events.
engine::Shape& Coin(engine::GameObject& parent, float size, engine::Vector2 offset)
{
    engine::Shape& coin = *UiLayout::Centred(parent, "Coin", {size, size}, offset).AddComponent<engine::Shape>();
    coin.SetShapeType(engine::Shape::ShapeType::Ellipse);
    coin.SetFillColor(Theme::Ochre);
    coin.SetOutlineColor(Theme::VermilionDeep);
    coin.SetOutlineWidth(Theme::Outline);
    coin.SetRaycastTarget(false);
    engine::Text& mark = UiLayout::Label(
        UiLayout::Fill(coin.gameObject(), "Mark"), u"円", static_cast<int>(size * 0.45f), Theme::Paper);
    mark.SetFontStyle(engine::FontStyle::Bold);
    return coin;
}

void SetStampAlpha(engine::GameObject& stamp, float alpha)
{
    // Reaches the paper, the ring and the seal's text alike, so the stamp fades as one. The colour
    // is kept, but an alpha that a part had of its own is overwritten.
    for (auto* graphic : stamp.GetComponentsInChildren<engine::Graphic>()) {
        engine::Color color = graphic->color();
        color.a = alpha;
        graphic->SetColor(color);
    }
}

// "Run": the stamp drops from twice its size onto the cell and comes into full colour; it sounds as it
// lands.
engine::Animator& StampAnimator(engine::GameObject& stamp)
{
    // The times belong together: full colour is reached at 0.25, and at 0.3 the scale is at its
    // smallest, 0.92, which is the landing. The event sits on that same moment, and the last 0.05
    // lets the stamp spring back to 1. Move the event along with the curve, or the sound comes
    // apart from the picture.
    auto run = std::make_shared<engine::AnimationClip>("Run", 0.35f);
    run->AddEvent(0.3f, LoginBonusStampAnimator::PushStampEvent);
    run->AddCurve({{0, 2.2f}, {0.3f, 0.92f}, {0.35f, 1}},
        [](engine::GameObject& target, float scale) { target.transform().SetLocalScale({scale, scale, 1}); });
    run->AddCurve({{0, 0}, {0.25f, 1}}, [](engine::GameObject& target, float alpha) { SetStampAlpha(target, alpha); });
    auto& animator = *stamp.AddComponent<engine::Animator>();
    stamp.AddComponent<LoginBonusStampAnimator>();
    // Idle has no length and no curves, so it leaves the scale and alpha as they are. Run names it
    // as the state to follow, and the trigger "Run" starts the animation.
    animator.AddState(std::make_shared<engine::AnimationClip>("Idle", 0));
    animator.AddState(run, "Idle");
    animator.AddTrigger("Run", "Run");
    return animator;
}

LoginBonusRewardCellController& Cell(engine::GameObject& row, int index)
{
    // Counted from the middle cell, index 2: the centres lie at -206, -103, 0, 103 and 206.
    const float x = (index - 2) * (CellWidth + CellGap);
    // Object names count from 1, so index 0 becomes "LoginBonusRewardCell1".
    engine::GameObject& cellObject =
        UiLayout::Centred(row, "LoginBonusRewardCell" + std::to_string(index + 1), {CellWidth, CellsHeight}, {x, 0});
    UiLayout::Panel(cellObject, White);
    auto& cell = *cellObject.AddComponent<LoginBonusRewardCellController>();
    engine::GameObject& day = UiLayout::Centred(cellObject, "DayCount", {CellWidth, 36}, {0, 52});
    cell.dayCountText = &UiLayout::Label(day, u"1日目", Theme::BodyFontSize - 6, Theme::Indigo);
    engine::Shape& coin = Coin(cellObject, 50, {0, 2});
    cell.iconImage = coin.gameObject().AddComponent<engine::Image>();
    // Fully transparent, so the drawn coin stays visible while iconImage still points to a real
    // image.
    cell.iconImage->SetColor({0, 0, 0, 0});
    engine::GameObject& num = UiLayout::Centred(cellObject, "Num", {CellWidth, 36}, {0, -50});
    cell.numText = &UiLayout::Label(num, u"×0", Theme::BodyFontSize - 4, Theme::Ink);
    cell.numText->SetFontStyle(engine::FontStyle::Bold);
    // Added after the coin and the number, so it lies over them; at 84 across it covers the whole
    // coin of 50.
    engine::GameObject& stamp = UiLayout::Centred(cellObject, "Stamp", {StampSize, StampSize}, {0, 0});
    // Paper under the seal, so that the stamp covers the coin it marks.
    engine::Shape& paper = *UiLayout::Fill(stamp, "Paper").AddComponent<engine::Shape>();
    paper.SetShapeType(engine::Shape::ShapeType::Ellipse);
    paper.SetFillColor(Theme::Paper);
    paper.SetRaycastTarget(false);
    engine::GameObject& ring = UiLayout::Fill(stamp, "Ring");
    cell.stampIconImage = ring.AddComponent<engine::Image>();
    // When this path has no file and PlaceholderSprites is installed, its fallback can supply the
    // picture.
    cell.stampIconImage->SetSprite(engine::SpriteLibrary::Shared().Load("Textures/LoginBonus/stamp"));
    cell.stampIconImage->SetRaycastTarget(false);
    engine::Text& seal = UiLayout::Label(UiLayout::Fill(stamp, "Seal"), u"済", 40, Theme::Vermilion);
    seal.SetFontStyle(engine::FontStyle::Bold);
    cell.stampAnimator = &StampAnimator(stamp);
    // Over the stamp too: a past day is dimmed as a whole.
    engine::GameObject& filter = UiLayout::Fill(cellObject, "Filter");
    cell.filterImage = &UiLayout::Panel(filter, PastFilter);
    // Filter and stamp both start switched off, so a new cell looks like a day that is neither
    // past nor stamped.
    filter.SetActive(false);
    stamp.SetActive(false);
    return cell;
}

void TodayRow(engine::GameObject& row, LoginBonusPopupWindow& window)
{
    UiLayout::Panel(row, Theme::PaperShade);
    UiLayout::Label(UiLayout::Centred(row, "Caption", {200, TodayHeight}, {-150, 0}), u"本日のボーナス",
        Theme::BodyFontSize - 2, Theme::InkSoft);
    // Same arrangement as in a cell: a drawn coin with a transparent image on the same object for
    // getRewardIconImage.
    engine::Shape& coin = Coin(row, 60, {20, 0});
    window.getRewardIconImage = coin.gameObject().AddComponent<engine::Image>();
    window.getRewardIconImage->SetColor({0, 0, 0, 0});
    engine::GameObject& num = UiLayout::Centred(row, "GetRewardNum", {160, TodayHeight}, {140, 0});
    window.gerRewardNumText = &UiLayout::Label(num, u"×0", Theme::NumberFontSize - 8, Theme::Vermilion);
    window.gerRewardNumText->SetFontStyle(engine::FontStyle::Bold);
}

void MaximBox(engine::GameObject& box, LoginBonusPopupWindow& window)
{
    UiLayout::Panel(box, White);
    // Positions are measured from the box's centre: 118 - 6 - 20 = 92, so the caption spans 72 to
    // 112.
    const float captionY = MaximHeight / 2 - MaximInset - MaximCaptionHeight / 2;
    engine::GameObject& caption =
        UiLayout::Centred(box, "Caption", {Theme::WindowWidth - 110, MaximCaptionHeight}, {0, captionY});
    UiLayout::Label(caption, u"今日の名言", Theme::BodyFontSize - 4, Theme::Vermilion, engine::TextAnchor::MiddleLeft);
    // Counted up from the lower edge: -118 + 6 + 86 = -26, so the text spans -112 to 60 and stays
    // 12 below the caption.
    const float textY = -MaximHeight / 2 + MaximInset + MaximTextHeight / 2;
    engine::GameObject& text =
        UiLayout::Centred(box, "MaximText", {Theme::WindowWidth - 110, MaximTextHeight}, {0, textY});
    window.maximText = &UiLayout::Label(text, u"", Theme::BodyFontSize - 4, Theme::Ink, engine::TextAnchor::UpperLeft);
    window.maximText->SetLineSpacing(Theme::LineSpacing);
}
} // namespace

engine::Template LoginBonusPopupWindowPrefab::Template() { return engine::Template("LoginBonusPopupWindow", Build); }

void LoginBonusPopupWindowPrefab::Build(engine::GameObject& root)
{
    auto* window = root.AddComponent<LoginBonusPopupWindow>();
    PopupWindowFrame frame(root, Theme::WindowWidth);
    frame.Title(u"ログインボーナス");
    window->messageText = &frame.Body("Message", u"", MessageHeight);
    window->messageText->SetFontSize(Theme::BodyFontSize - 2); // a greeting of 21 characters on one line
    engine::GameObject& cells = frame.column().Row("Cells", CellsHeight);
    // Cells are added from left to right, so index k in the list is the cell named k + 1.
    for (int k = 0; k < 5; ++k)
        window->loginBonusRewardCells.emplace_back(&Cell(cells, k));
    frame.column().Space(Theme::Gap);
    TodayRow(frame.column().Row("Today", TodayHeight), *window);
    frame.column().Space(Theme::Gap);
    MaximBox(frame.column().Row("Maxim", MaximHeight), *window);
    engine::Button& ok = frame.OneButton(u"OK");
    window->okButtonText = &UiLayout::ButtonLabel(ok);
    ok.onClick.Add(*window, [window] { window->OnOk(); });
    frame.Finish();
}

} // namespace game
