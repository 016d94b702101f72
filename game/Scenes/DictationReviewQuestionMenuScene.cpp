/*
 * Lays out the review menu as two sheets of the same shape, one for reading and one for writing
 * questions, below a header and a short introduction. BuildSheet makes the widgets of a sheet
 * without knowing which list it serves and returns pointers to them. Build then stores these in
 * the matching fields of the menu controller and attaches the click handlers, so the difference
 * between the two lists lies in Build alone.
 */
#include "DictationReviewQuestionMenuScene.h"

#include "SceneRows.h"
#include "Controllers/Commons/UI/Widgets/SceneOperatingInstructionController.h"
#include "Controllers/DictationQuestion/DictationReviewQuestionMenuStateController.h"
#include "Core/GameObject.h"
#include "Scene/Scene.h"
#include "UI/Button.h"
#include "UI/Text.h"
#include "Views/Prefabs/SceneWidgetPrefabs.h"
#include "Views/Prefabs/SimplePopupWindowPrefab.h"
#include "Views/Theme/Theme.h"
#include "Views/Theme/UiLayout.h"

namespace game {
namespace {
using Controller = DictationReviewQuestionMenuStateController;
using Rows = SceneRows;

// The introduction is 88 high and ends at 204, 16 above the first sheet. That sheet runs from 220
// to 500 and the second from 538 to 818, since SheetStep is the height of 280 plus a gap of 38.
constexpr float IntroTop = 116;
constexpr float SheetTop = 220;
constexpr float SheetHeight = 280;
constexpr float SheetStep = 318;
constexpr float ButtonHeight = 88;

// Carries the widgets from BuildSheet to Build. It owns nothing: the pointers refer to objects
// that belong to the sheet.
struct ListSheet {
    engine::Text* count;
    engine::Button* test;
    engine::Button* list;
};

ListSheet BuildSheet(engine::GameObject& content, std::string name, float top,
    const std::u16string& caption)
{
    engine::GameObject& sheet = Rows::Sheet(content, std::move(name), top, SheetHeight, caption);
    const float width = Rows::RowWidth - 48;
    // Two buttons of width half, centred at -offset and +offset, lie half + Gap apart, so exactly
    // Gap remains between them and their outer edges meet the ends of width.
    const float half = (width - Theme::Gap) / 2;
    const float offset = (half + Theme::Gap) / 2;
    ListSheet parts {};
    parts.count = &Rows::ValueRow(sheet, "Count", 72, u"チェックした問題");
    // The buttons start at 168 and end at 256, which leaves 24 below them in the sheet, the same
    // as the side margin of 48 / 2.
    parts.test = &Rows::WideButton(sheet, "TestButton", 168, {half, ButtonHeight}, u"問題を解く", true, -offset);
    parts.list = &Rows::WideButton(sheet, "ListButton", 168, {half, ButtonHeight}, u"一覧を見る", false, offset);
    return parts;
}
} // namespace

void DictationReviewQuestionMenuScene::Build(engine::Scene)
{
    engine::GameObject& canvas = *engine::GameObject::Create("Canvas");
    UiLayout::ScreenCanvas(canvas);
    engine::GameObject& holder = UiLayout::Fill(canvas, "DictationReviewQuestionMenuStateController");
    engine::GameObject& content = UiLayout::Fill(holder, "Content");
    SceneWidgetPrefabs::Background(content, BackgroundImageController::BGKeyType::default_);

    auto& menu = *holder.AddComponent<Controller>();
    // The how-to controller has to exist before the header is built, because the header's second
    // callback captures it. It sits on the same holder as the menu controller, which also keeps a
    // pointer to it.
    auto& howTo = *holder.AddComponent<SceneOperatingInstructionController>();
    howTo.webViewName = SceneOperatingInstructionController::Pages::ReviewMenu;
    menu.sceneOperatingInstructionController = &howTo;
    menu.networkCheckPopupPrefab = SimplePopupWindowPrefab::Template();
    Rows::Header(content, u"チェック問題", u"戻る", menu, [&menu] { menu.OnClickReturnButton(); },
        [&howTo] { howTo.OnClickTittleButton(); });
    engine::GameObject& intro = Rows::TopRow(content, "Intro", IntroTop, {Rows::RowWidth, 88});
    UiLayout::Label(intro, u"まちがえた問題や、チェックを付けた問題を\nもう一度解いて確かめられます。",
        Theme::BodyFontSize - 4, Theme::InkSoft);
    const ListSheet read = BuildSheet(content, "ReadPanel", SheetTop, u"読み問題");
    // The count text starts without a number from this builder; the controller gets the pointer
    // through which to show it.
    menu.readCountText = read.count;
    menu.reviewReadQuestionButton = read.test;
    menu.reviewReadListButton = read.list;
    read.test->onClick.Add(menu, [&menu] { menu.OnClickReadQuestionButton(); });
    read.list->onClick.Add(menu, [&menu] { menu.OnClickReadListButton(); });
    // The same wiring as for the reading sheet, one SheetStep lower. Each pointer must go to its
    // write field, since a mix-up would compile without complaint.
    const ListSheet write = BuildSheet(content, "WritePanel", SheetTop + SheetStep, u"書き問題");
    menu.writeCountText = write.count;
    menu.reviewWriteQuestionButton = write.test;
    menu.reviewWriteListButton = write.list;
    write.test->onClick.Add(menu, [&menu] { menu.OnClickWriteQuestionButton(); });
    write.list->onClick.Add(menu, [&menu] { menu.OnClickWriteListButton(); });
}

} // namespace game
