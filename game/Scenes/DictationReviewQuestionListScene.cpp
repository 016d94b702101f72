/*
 * Assembles the review question list screen as a tree of objects and hands the finished widgets to
 * their controllers. A full-screen holder carries the state controller, and its content child
 * holds the header, the select-all button and the scroll view. Button listeners call straight into
 * the state controller, while the list controller sits beside the InfiniteScroll and is linked to
 * both. Rows come from BuildRow, which RowTemplate wraps so that the recycling list can make them
 * itself.
 */
#include "DictationReviewQuestionListScene.h"

#include "SceneRows.h"
#include "Controllers/Commons/UI/AndroidBackKeyButton.h"
#include "Controllers/DictationQuestion/DictationReviewQuestionCellController.h"
#include "Controllers/DictationQuestion/DictationReviewQuestionListController.h"
#include "Controllers/DictationQuestion/DictationReviewQuestionListStateController.h"
#include "Core/GameObject.h"
#include "Core/RectTransform.h"
#include "Scene/Scene.h"
#include "UI/Button.h"
#include "UI/Image.h"
#include "UI/Text.h"
#include "UI/Toggle.h"
#include "Views/Buttons/ToggleSE.h"
#include "Views/Prefabs/SceneWidgetPrefabs.h"
#include "Views/Prefabs/SimplePopupWindowPrefab.h"
#include "Views/Scroll/InfiniteScroll.h"
#include "Views/Theme/Theme.h"
#include "Views/Theme/UiLayout.h"
#include "Views/ruby_text.h"

namespace game {
namespace {

// Build stacks these from the top: the list starts at HeaderHeight + SelectRowHeight + 10 = 104 +
// 88 + 10 = 202.
constexpr float HeaderHeight = 104;
constexpr float SelectRowHeight = 88;
constexpr float RowHeight = 150;
constexpr float RowWidth = 600;
constexpr float BoxSize = 52;

// A child anchored to the parent's top edge: centred horizontally at offsetX, its top at top.
engine::GameObject& TopNode(engine::GameObject& parent, std::string name, engine::Vector2 size, float top,
    float offsetX = 0)
{
    engine::GameObject& node = *engine::GameObject::Create(std::move(name), &parent);
    engine::RectTransform& rect = node.transform();
    // Both anchors and the pivot sit on the top edge, so the y position is the distance down with
    // its sign turned: a top of 114 becomes -114.
    rect.SetAnchorMin({0.5f, 1});
    rect.SetAnchorMax({0.5f, 1});
    rect.SetPivot({0.5f, 1});
    rect.SetSizeDelta(size);
    rect.SetAnchoredPosition({offsetX, -top});
    return node;
}

// Fills an empty root with one row. Its texts start as empty strings, and the cell controller
// receives pointers to them, so the cell can fill and refill the same widgets as the list recycles
// rows.
void BuildRow(engine::GameObject& root)
{
    root.transform().SetSizeDelta({RowWidth, RowHeight});
    // The face is 10 shorter than the row and centred in it, which leaves 5 free above and below:
    // neighbouring rows show a gap of 10.
    engine::GameObject& face = UiLayout::Centred(root, "Face", {RowWidth, RowHeight - 10});
    engine::Image& panel = UiLayout::Panel(face, Theme::OnAccent);
    auto& button = *face.AddComponent<engine::Button>();
    button.SetTargetGraphic(&panel);
    auto& cell = *root.AddComponent<DictationReviewQuestionCellController>();
    // The cell lives on the row's root and the button on its child, so the reference captured here
    // points within the same row.
    button.onClick.Add(cell, [&cell] { cell.OnClickCell(); });

    engine::GameObject& number = SceneRows::LeftRow(face, "No", {64, 48}, 12);
    cell.noText = &UiLayout::Label(
        number, u"", Theme::BodyFontSize - 4, Theme::InkSoft, engine::TextAnchor::MiddleLeft);

    // The sentence starts at 76, where the number ends (12 + 64), and is 600 - 148 = 452 wide, so
    // it ends at 528. The check box starts at 600 - 52 - 12 = 536. A change to one of these widths
    // has to be carried through to the others.
    engine::GameObject& sentence = SceneRows::LeftRow(face, "Question", {RowWidth - 148, RowHeight - 30}, 76);
    engine::Text& text = UiLayout::Label(sentence, u"", Theme::BodyFontSize, Theme::Ink, engine::TextAnchor::MiddleLeft);
    // The wide line spacing leaves room for the furigana between the lines.
    text.SetLineSpacing(1.9f);
    cell.questionText = &text;
    auto& ruby = *sentence.AddComponent<ruby_text>();
    ruby.SetOffsetScale(0.6f);
    cell.ruby = &ruby;

    engine::GameObject& box = SceneRows::LeftRow(face, "CheckToggle", {BoxSize, BoxSize}, RowWidth - BoxSize - 12);
    engine::Image& frame = UiLayout::Panel(box, Theme::PaperShade);
    auto& toggle = *box.AddComponent<engine::Toggle>();
    toggle.SetTargetGraphic(&frame);
    engine::GameObject& mark = UiLayout::Centred(box, "Checkmark", {BoxSize - 16, BoxSize - 16});
    toggle.SetGraphic(&UiLayout::Panel(mark, Theme::Vermilion));
    auto& sound = *box.AddComponent<ToggleSE>();
    sound.isToggleGroup = false;
    toggle.onValueChanged.Add(cell, [&cell](bool isOn) { cell.OnValueChangedCheckToggle(isOn); });
    cell.checkToggle = &toggle;
    cell.checkToggleSe = &sound;
    // A new row shows no check box: the box stays inactive until something switches it on.
    box.SetActive(false);
}

// Places a 150 wide button at x from the header's centre. At -232 it spans -307 to -157, inside
// the header's edge at -320 and clear of the title, which begins at -150.
engine::Button& HeaderButton(engine::GameObject& header, std::string name, const std::u16string& label, float x,
    UiLayout::ButtonStyle style)
{
    engine::GameObject& node = UiLayout::Centred(header, std::move(name), {150, 72}, {x, 0});
    return UiLayout::Button(node, label, style);
}

} // namespace

engine::Template DictationReviewQuestionListScene::RowTemplate() { return engine::Template("ReviewRow", BuildRow); }

void DictationReviewQuestionListScene::Build(engine::Scene)
{
    using Controller = DictationReviewQuestionListStateController;
    engine::GameObject& canvas = *engine::GameObject::Create("Canvas");
    UiLayout::ScreenCanvas(canvas);
    engine::GameObject& holder = UiLayout::Fill(canvas, "DictationReviewQuestionListStateController");
    engine::GameObject& content = UiLayout::Fill(holder, "Content");
    SceneWidgetPrefabs::Background(content, BackgroundImageController::BGKeyType::default_);
    // The controller is created before the widgets because their listeners capture it by reference
    // and its fields take their pointers.
    auto& screen = *holder.AddComponent<Controller>();
    screen.networkCheckPopupPrefab = SimplePopupWindowPrefab::Template();

    engine::GameObject& header = TopNode(content, "Header", {640, HeaderHeight}, 0);
    UiLayout::Panel(header, Theme::PaperShade);
    UiLayout::Label(UiLayout::Centred(header, "Title", {300, 60}), u"チェック問題一覧", Theme::TitleFontSize - 4, Theme::Ink);
    engine::Button& back = HeaderButton(header, "BackButton", u"戻る", -232, UiLayout::ButtonStyle::Secondary);
    back.onClick.Add(screen, [&screen] { screen.OnClickBackButton(); });
    back.gameObject().AddComponent<AndroidBackKeyButton>();
    engine::Button& edit = HeaderButton(header, "EditButton", u"編集", 232, UiLayout::ButtonStyle::Primary);
    edit.onClick.Add(screen, [&screen] { screen.OnClickEditButton(); });
    screen.editButtonText = &UiLayout::ButtonLabel(edit);

    // Top 114 and height 68 put the lower edge at 182, 20 above the list. The offset of 150 with a
    // width of 300 places the button in the right half, from the centre line to 300.
    engine::GameObject& select = TopNode(content, "AllSelectButton", {300, 68}, HeaderHeight + 10, 150);
    engine::Button& selectButton = UiLayout::Button(select, u"全てを選択", UiLayout::ButtonStyle::Secondary);
    selectButton.onClick.Add(screen, [&screen] { screen.OnClickAllSelectButton(); });
    screen.allSelectButton = &selectButton;
    screen.allSelectButtonText = &UiLayout::ButtonLabel(selectButton);
    screen.allSelectButtonImage = select.GetComponent<engine::Image>();
    // The order of this pair matters to whatever picks a colour by position: OnAccent comes first,
    // Ochre second.
    screen.allSelectButtonImageColors = {Theme::OnAccent, Theme::Ochre};

    const float listTop = HeaderHeight + SelectRowHeight + 10;
    engine::GameObject& view = UiLayout::Fill(content, "ScrollView");
    // The offsets inset the view by 20 at the left, right and bottom, and by listTop at the top,
    // so the rows stay below the header and the select-all button.
    view.transform().SetOffsetMax({-20, -listTop});
    view.transform().SetOffsetMin({20, 20});
    InfiniteScroll& infinite = SceneRows::RecyclingList(view, RowTemplate(), 9);
    // The list controller shares the object of the InfiniteScroll and gets a pointer to it. The
    // state controller then reaches the rows through listController.
    auto& rows = *infinite.gameObject().AddComponent<DictationReviewQuestionListController>();
    rows.infiniteScroll = &infinite;
    screen.listController = &rows;
}

} // namespace game
