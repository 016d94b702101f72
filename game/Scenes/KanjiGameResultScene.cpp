/*
 * Lays out the result screen that follows a game: mode title, information bar, record sheet with
 * its grade stamp, list of answers and bottom bar with the ways to go on. Build creates the screen
 * controller and the result view first, and the builders then store their widgets in the view. The
 * list controller is the exception and goes to the screen controller. Optional parts such as the
 * stamp, the next and continue buttons and the advertisement notes are built at once but hidden,
 * so showing a result means filling texts and activating objects. The list draws its rows from
 * RowTemplate, and the mask is built last so that it covers the rest.
 */
#include "KanjiGameResultScene.h"

#include "Controllers/Commons/UI/AndroidBackKeyButton.h"
#include "Controllers/KanjiSubGame/Menu/KanjiGameInformationBarController.h"
#include "Controllers/KanjiSubGame/Result/KanjiGameResultCellController.h"
#include "Controllers/KanjiSubGame/Result/KanjiSubGameResultStateController.h"
#include "Core/GameObject.h"
#include "Scene/Scene.h"
#include "SceneRows.h"
#include "Sprites/SpriteLibrary.h"
#include "UI/Button.h"
#include "UI/Image.h"
#include "UI/Text.h"
#include "Views/Prefabs/SceneWidgetPrefabs.h"
#include "Views/Prefabs/SimplePopupWindowPrefab.h"
#include "Views/Scroll/InfiniteScroll.h"
#include "Views/Theme/Theme.h"
#include "Views/Theme/UiLayout.h"
#include "Views/ruby_text.h"

#include <string>

namespace game {

namespace {

using Self = KanjiGameResultScene;

constexpr float RecordTop = SceneRows::HeaderHeight + SceneWidgetPrefabs::InformationBarHeight + 12;
constexpr float ValueHeight = 48;
// Seven value rows of 48 plus 12 above and below make 360. The factor has to grow with each row
// added in BuildRecord, and ListTop then moves the list down with it.
constexpr float RecordHeight = 7 * ValueHeight + 24;
constexpr float ListTop = RecordTop + RecordHeight + 12;
constexpr float BottomBarHeight = 230;
constexpr float StampSize = 190;
constexpr float MarkSize = 64;
constexpr int SmallFontSize = 20;
constexpr engine::Color Clear {1, 1, 1, 0};

void BuildRow(engine::GameObject& root)
{
    const float width = SceneRows::RowWidth;
    root.transform().SetSizeDelta({width, Self::RowHeight});
    // The face is 8 lower than the row and centred in it, so neighbouring rows show a gap of 8
    // without the list having to add spacing.
    engine::GameObject& face = UiLayout::Centred(root, "Face", {width, Self::RowHeight - 8});
    UiLayout::Panel(face, Theme::OnAccent);
    auto& cell = *root.AddComponent<KanjiGameResultCellController>();
    cell.noText = &UiLayout::Label(SceneRows::LeftRow(face, "No", {56, 48}, 12), u"", Theme::BodyFontSize - 4, Theme::InkSoft,
        engine::TextAnchor::MiddleLeft);
    cell.detailImage = SceneRows::LeftRow(face, "Detail", {72, 72}, 66).AddComponent<engine::Image>();
    // The text starts at 146, after the number and the detail image, and ends 94 before the right
    // edge. The judge mark starts 80 before that edge, so 14 stay free between them.
    const engine::Vector2 textSize {width - 240, Self::RowHeight - 16};
    cell.questionText = &UiLayout::Label(SceneRows::LeftRow(face, "Question", textSize, 146), u"", Theme::BodyFontSize, Theme::Ink,
        engine::TextAnchor::MiddleLeft);
    // The ruby version takes exactly the place of the plain question, so a row is meant to show
    // one of the two. They are separate objects because their line spacing differs.
    engine::GameObject& rubyObject = SceneRows::LeftRow(face, "QuestionWithRuby", textSize, 146);
    engine::Text& rubyText = UiLayout::Label(rubyObject, u"", Theme::BodyFontSize, Theme::Ink, engine::TextAnchor::MiddleLeft);
    // Nearly double line spacing makes room for the small readings above each line.
    rubyText.SetLineSpacing(1.9f);
    cell.questionWithRubyText = &rubyText;
    cell.rubyText = rubyObject.AddComponent<ruby_text>();
    engine::Image& judge = *SceneRows::LeftRow(face, "Judge", {MarkSize, MarkSize}, width - MarkSize - 16).AddComponent<engine::Image>();
    cell.judgeImage = &judge;
    engine::SpriteLibrary& sprites = engine::SpriteLibrary::Shared();
    // The order is circle, triangle, cross. The cell gets them as a plain list, so the position of
    // a sprite is its meaning and must not change.
    cell.judgeSprits = {sprites.Load("Textures/Marks/maru"), sprites.Load("Textures/Marks/sankaku"),
        sprites.Load("Textures/Marks/batsu")};
}

// The index sets the place: row 0 starts at 12 and row 6 at 12 + 6 * 48 = 300, ending at 348,
// which is 12 above the bottom of the sheet. The row and its caption stay in the tree, and the
// value text alone is returned for the view.
engine::Text& ValueRow(engine::GameObject& sheet, std::string name, int index, const std::u16string& caption)
{
    engine::GameObject& row = SceneRows::TopRow(
        sheet, std::move(name), 12 + ValueHeight * static_cast<float>(index), {SceneRows::RowWidth - 48, ValueHeight});
    // Caption and value both fill the whole row and stay apart by their alignment, left and right,
    // so a long value needs no column width of its own but can run into the caption.
    UiLayout::Label(UiLayout::Fill(row, "Caption"), caption, Theme::BodyFontSize - 2, Theme::InkSoft,
        engine::TextAnchor::MiddleLeft);
    engine::Text& value =
        UiLayout::Label(UiLayout::Fill(row, "Value"), u"", Theme::BodyFontSize + 2, Theme::Ink, engine::TextAnchor::MiddleRight);
    value.SetFontStyle(engine::FontStyle::Bold);
    return value;
}

// This header is built by hand instead of with SceneRows::Header because it has no buttons: the
// way out is in the bottom bar.
void BuildHeader(engine::GameObject& content, KanjiGameResultController& view)
{
    engine::GameObject& header = SceneRows::TopRow(content, "Header", 0, {SceneRows::ScreenWidth, SceneRows::HeaderHeight});
    header.AddComponent<engine::Image>()->SetColor(Theme::Ink);
    engine::GameObject& title = UiLayout::Centred(header, "ModeTitle", {SceneRows::RowWidth, SceneRows::HeaderHeight});
    view.modeTitleText = &UiLayout::Label(title, u"", Theme::TitleFontSize - 2, Theme::OnAccent);
}

void BuildStamp(engine::GameObject& sheet, KanjiGameResultController& view)
{
    engine::GameObject& stamp = *engine::GameObject::Create("Stamp", &sheet);
    engine::RectTransform& rect = stamp.transform();
    // Anchors and pivot are all at the top right, so the position is the distance of the stamp's
    // corner from the sheet's corner: 150 to the left and 40 down. With its size of 190 it spans
    // 40 to 230 of the sheet's height.
    rect.SetAnchorMin({1, 1});
    rect.SetAnchorMax({1, 1});
    rect.SetPivot({1, 1});
    rect.SetSizeDelta({StampSize, StampSize});
    rect.SetAnchoredPosition({-150, -40});
    auto& image = *stamp.AddComponent<engine::Image>();
    image.SetRaycastTarget(false);
    view.stampImageObject = &stamp;
    view.stampImage = &image;
    engine::Text& grade = UiLayout::Label(UiLayout::Fill(stamp, "Grade"), u"", 76, Theme::Vermilion);
    grade.SetFontStyle(engine::FontStyle::Bold);
    view.stampText = &grade;
    engine::SpriteLibrary& sprites = engine::SpriteLibrary::Shared();
    // The number in the file name equals the index in the list, so stamp_3 is at index 3. The loop
    // appends, which relies on the list being empty in a new view.
    for (int i = 0; i < 10; ++i)
        view.stampSprits.push_back(sprites.Load("Textures/Result/stamp_" + std::to_string(i)));
    view.allClearStamp = sprites.Load("Textures/Result/stamp_allclear");
    // The labels run beside the sprites, two grades to a character: indexes 4 and 5 both read 良.
    // Index 10 has a label but no entry in stampSprits, since the all-clear sprite has a field of
    // its own.
    view.stampLabels = {u"秀", u"秀", u"優", u"優", u"良", u"良", u"可", u"可", u"努", u"努", u"完"};
    stamp.SetActive(false);
}

void BuildRecord(engine::GameObject& content, KanjiGameResultController& view)
{
    engine::GameObject& sheet = SceneRows::Sheet(content, "RecordSheet", RecordTop, RecordHeight, u"");
    view.playTimeText = &ValueRow(sheet, "PlayTime", 0, u"プレイ時間");
    view.correctNumText = &ValueRow(sheet, "CorrectNum", 1, u"正解数");
    view.scoreValueText = &ValueRow(sheet, "ScoreValue", 2, u"得点");
    view.bonusScoreText = &ValueRow(sheet, "BonusScore", 3, u"ボーナス");
    view.totalScoreText = &ValueRow(sheet, "TotalScore", 4, u"合計");
    view.totalScoreText->SetColor(Theme::Vermilion);
    view.coinText = &ValueRow(sheet, "Coin", 5, u"コイン");
    view.mileText = &ValueRow(sheet, "Mile", 6, u"マイル");
    // The stamp comes after the seven rows, so it lies over the values. It takes no raycasts and
    // does not block what is under it.
    BuildStamp(sheet, view);
}

void BuildList(engine::GameObject& content, KanjiSubGameResultStateController& screen, KanjiGameResultController& view)
{
    engine::GameObject& area = UiLayout::Fill(content, "ResultList");
    // The area stretches with the content and is set by insets, not by a size: ListTop from the
    // top and the height of the bottom bar from below. A taller screen therefore gives the list
    // more room.
    area.transform().SetOffsetMax({-SceneRows::Margin, -ListTop});
    area.transform().SetOffsetMin({SceneRows::Margin, BottomBarHeight});
    InfiniteScroll& infinite = SceneRows::RecyclingList(area, Self::RowTemplate(), 6);
    // The controller is added to the object that carries the scroll, which need not be the area
    // created above.
    auto& rows = *infinite.gameObject().AddComponent<KanjiGameResultListController>();
    rows.infiniteScroll = &infinite;
    screen.resultListController = &rows;

    // The notice covers the list area and starts hidden, so it can stand in for the rows when
    // there is nothing to list.
    engine::GameObject& notice = UiLayout::Fill(area, "NotAvailable");
    UiLayout::Label(notice, u"準備中", Theme::TitleFontSize, Theme::InkSoft);
    notice.SetActive(false);
    view.notAvailableObj = &notice;
}

engine::GameObject& AdNote(engine::GameObject& bar, std::string name, float y)
{
    engine::GameObject& note = UiLayout::Centred(bar, std::move(name), {SceneRows::RowWidth, 28}, {0, y});
    UiLayout::Label(note, u"※次の画面で広告が表示されます", SmallFontSize, Theme::InkSoft);
    note.SetActive(false);
    return note;
}

// The button has the same size and place as the next button, and both start hidden. They are meant
// as alternatives, and activating both would stack them.
void BuildContinue(engine::GameObject& bar, KanjiGameResultController& view)
{
    engine::GameObject& object = UiLayout::Centred(bar, "ContinueButton", {400, Theme::ButtonHeight}, {0, 50});
    engine::Button& button = UiLayout::Button(object, u"コンティニュー", UiLayout::ButtonStyle::Primary);
    button.onClick.Add(view, [&view] { view.OnClickContinueButton(); });
    // The price plate is 64 wide and centred 150 right of the middle, so it ends at 182, inside
    // the button's half width of 200.
    engine::GameObject& price = UiLayout::Centred(object, "UseCoin", {64, 44}, {150, 0});
    UiLayout::Panel(price, Theme::Ochre);
    view.continueUseCoinText = &UiLayout::Label(price, u"", Theme::BodyFontSize - 4, Theme::OnAccent);
    object.SetActive(false);
    view.continueButtonObj = &object;
}

void BuildBottomBar(engine::GameObject& content, KanjiGameResultController& view)
{
    engine::GameObject& bar = *engine::GameObject::Create("BottomBar", &content);
    engine::RectTransform& rect = bar.transform();
    // The bar is anchored along the whole bottom edge, so a width of 0 in the size means exactly
    // as wide as the parent. The places of its children count from its middle, 115 above the
    // screen's bottom.
    rect.SetAnchorMin({0, 0});
    rect.SetAnchorMax({1, 0});
    rect.SetPivot({0.5f, 0});
    rect.SetSizeDelta({0, BottomBarHeight});
    view.nextAdInfoObj = &AdNote(bar, "NextAdInfo", 104);
    engine::GameObject& next = UiLayout::Centred(bar, "NextButton", {400, Theme::ButtonHeight}, {0, 50});
    engine::Button& nextButton = UiLayout::Button(next, u"", UiLayout::ButtonStyle::Primary);
    nextButton.onClick.Add(view, [&view] { view.OnClickNextSceneButton(); });
    view.nextButtonText = &UiLayout::ButtonLabel(nextButton);
    // The view keeps this component as well as the button, so it can change how the back key is
    // handled without hiding the button. The exit button has one too, but no pointer to it is
    // kept.
    view.nextAndroidBack = next.AddComponent<AndroidBackKeyButton>();
    next.SetActive(false);
    view.nextButtonObj = &next;
    BuildContinue(bar, view);
    view.exitAdInfoObj = &AdNote(bar, "ExitAdInfo", 4);
    engine::GameObject& exit = UiLayout::Centred(bar, "ExitButton", {300, Theme::ButtonHeight - 8}, {0, -56});
    UiLayout::Button(exit, u"終了", UiLayout::ButtonStyle::Secondary)
        .onClick.Add(view, [&view] { view.OnClickExitButton(); });
    exit.AddComponent<AndroidBackKeyButton>();
    view.exitButtonObj = &exit;
}

void BuildMask(engine::GameObject& content, KanjiGameResultController& view)
{
    engine::GameObject& mask = UiLayout::Fill(content, "MaskImageView");
    // A fully transparent image that still takes raycasts: while active it holds back taps on the
    // screen without dimming it.
    mask.AddComponent<engine::Image>()->SetColor(Clear);
    mask.SetActive(false);
    view.maskImageView = &mask;
}

} // namespace

// The template carries the builder function and not a finished row, so a call to this function
// creates no objects in the scene.
engine::Template KanjiGameResultScene::RowTemplate() { return engine::Template("KanjiGameResultRow", BuildRow); }

void KanjiGameResultScene::Build(engine::Scene)
{
    engine::GameObject& canvas = *engine::GameObject::Create("Canvas");
    UiLayout::ScreenCanvas(canvas);
    engine::GameObject& holder = UiLayout::Fill(canvas, "KanjiSubGameResultStateController");
    engine::GameObject& content = UiLayout::Fill(holder, "Content");
    SceneWidgetPrefabs::Background(content, BackgroundImageController::BGKeyType::default_);
    auto& screen = *holder.AddComponent<KanjiSubGameResultStateController>();
    screen.networkCheckPopupPrefab = SimplePopupWindowPrefab::Template();
    auto& view = *content.AddComponent<KanjiGameResultController>();
    screen.resultViewController = &view;

    BuildHeader(content, view);
    view.informationBarController = &SceneWidgetPrefabs::KanjiGameInformationBar(content, SceneRows::HeaderHeight);
    BuildRecord(content, view);
    BuildList(content, screen, view);
    // The bottom bar follows the list and the mask follows both. Parts added later in this
    // function would lie above the mask and stay open to taps while it is active.
    BuildBottomBar(content, view);
    BuildMask(content, view);
}

} // namespace game
