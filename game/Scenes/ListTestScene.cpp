/*
 * Builds the object tree of a list screen from code and wires its taps to controller components.
 * Build creates the canvas, the area inside it and the screen controller, then the header, then
 * the recycling list, whose controller it hands to the screen controller. The cells come from a
 * template that runs BuildCell on a root object. Order matters: the edit button is placed inside
 * the header, and the list controller picks up components that earlier steps put on the canvas and
 * the view.
 */
#include "ListTestScene.h"

#include "SceneRows.h"
#include "Controllers/Develop/ListTest/ListTestItemCellController.h"
#include "Controllers/Develop/ListTest/ListTestItemListController.h"
#include "Controllers/Develop/ListTest/ListTestSceneStateController.h"
#include "Core/GameObject.h"
#include "Core/RectTransform.h"
#include "Scene/Scene.h"
#include "UI/Button.h"
#include "UI/CanvasGroup.h"
#include "UI/GraphicRaycaster.h"
#include "UI/Image.h"
#include "UI/RectMask2D.h"
#include "UI/Text.h"
#include "Views/DragDrop/DragObjectController.h"
#include "Views/DragDrop/DropObjectController.h"
#include "Views/DragDrop/InfiniteScrollDragDrop.h"
#include "Views/Layout/CustomAreaLayout.h"
#include "Views/Prefabs/SceneWidgetPrefabs.h"
#include "Views/Prefabs/SimplePopupWindowPrefab.h"
#include "Views/Theme/Theme.h"
#include "Views/Theme/UiLayout.h"

namespace game {
namespace {
using Rows = SceneRows;

constexpr float ListTop = Rows::HeaderHeight + 16;
// The strips beside the cells take a drag that scrolls the list.
constexpr float CellWidth = Rows::RowWidth - 120;
constexpr float CellHeight = 96;
constexpr float DeleteWidth = 112;
constexpr float ListBottom = 16;
// Cells for every row in sight of the tallest view (no banner), partly shown rows included, and for the
// two pitches the recycling trails the scroll by.
constexpr float TallestView = 1136 - ListTop - ListBottom;
// A view 1000 high gives 10 + 1 + 3 = 14. Scrolled by half a row it can touch 12 rows, two more
// than the 10 that fit whole, and the other two cover the recycling. Changing CellHeight changes
// this count too.
constexpr int CellObjects = static_cast<int>(TallestView / CellHeight) + 1 + 3;

// Fills the root handed over by the template. The drag and drop parts sit on the root and the
// visible panel on a child, so the cell controller needs its pointers to both parts set here.
void BuildCell(engine::GameObject& root)
{
    root.transform().SetSizeDelta({CellWidth, CellHeight});
    root.AddComponent<engine::CanvasGroup>();
    auto& drop = *root.AddComponent<DropObjectController>();
    auto& drag = *root.AddComponent<DragObjectController>();
    drag.direction = DragObjectController::Direction::Vertical;
    auto& cell = *root.AddComponent<ListTestItemCellController>();
    cell.drag = &drag;
    cell.drop = &drop;

    // The face is 12 lower than the cell, which leaves a gap between neighbouring panels while the
    // rows keep a pitch of CellHeight.
    engine::GameObject& face = UiLayout::Centred(root, "Face", {CellWidth, CellHeight - 12});
    engine::Image& panel = UiLayout::Panel(face, Theme::OnAccent);
    engine::Button& tap = *face.AddComponent<engine::Button>();
    tap.SetTargetGraphic(&panel);
    tap.onClick.Add(cell, [&cell] { cell.OnClickCell(); });
    // The number starts 16 inside the left edge of the face and ends 144 before its right edge.
    // The delete button begins 124 before that edge, so 20 stay free between them; a wider
    // DeleteWidth moves both.
    engine::GameObject& number = UiLayout::Centred(face, "No", {CellWidth - DeleteWidth - 48, CellHeight - 12},
        {-(DeleteWidth + 16) / 2, 0});
    cell.noText = &UiLayout::Label(number, u"", Theme::TitleFontSize, Theme::Ink, engine::TextAnchor::MiddleLeft);

    engine::GameObject& remove = UiLayout::Centred(
        face, "DeleteButton", {DeleteWidth, CellHeight - 36}, {CellWidth / 2 - DeleteWidth / 2 - 12, 0});
    engine::Button& button = UiLayout::Button(remove, u"削除", UiLayout::ButtonStyle::Secondary);
    UiLayout::ButtonLabel(button).SetFontSize(Theme::BodyFontSize);
    button.onClick.Add(cell, [&cell] { cell.OnClickDeleteButton(); });
}

// Looks the header up by its object name, so content must already have a child called Header.
// Rows::Header therefore has to run first.
engine::Button& EditButton(engine::GameObject& content, ListTestSceneStateController& screen)
{
    engine::RectTransform* header = content.transform().Find("Header");
    engine::GameObject& object =
        UiLayout::Centred(header->gameObject(), "EditButton", {120, 64}, {Rows::ScreenWidth / 2 - 80, 0});
    engine::Button& button = UiLayout::Button(object, u"編集", UiLayout::ButtonStyle::Secondary);
    UiLayout::ButtonLabel(button).SetFontSize(Theme::BodyFontSize);
    button.onClick.Add(screen, [&screen] { screen.OnClickEditButton(); });
    return button;
}

// Insets the view from content, turns it into a recycling list, and gives the list controller the
// parts it works with.
ListTestItemListController& BuildList(engine::GameObject& canvas, engine::GameObject& content)
{
    engine::GameObject& view = UiLayout::Fill(content, "ScrollView");
    view.transform().SetOffsetMax({-Rows::Margin, -ListTop});
    view.transform().SetOffsetMin({Rows::Margin, ListBottom});
    auto& scroll = Rows::RecyclingList<InfiniteScrollDragDrop>(view, ListTestScene::CellTemplate(), CellObjects);
    auto& list = *scroll.gameObject().AddComponent<ListTestItemListController>();
    list.infiniteScroll = &scroll;
    // Read after RecyclingList has run, since nothing in this function adds a mask to the view
    // itself. The raycaster likewise has to be on the canvas already.
    list.mask = view.GetComponent<engine::RectMask2D>();
    list.graphicRaycaster = canvas.GetComponent<engine::GraphicRaycaster>();
    return list;
}
} // namespace

// Hands over BuildCell as a function, so a cell's contents are described in one place for however
// many objects the list makes.
engine::Template ListTestScene::CellTemplate() { return engine::Template("ListTestCell", BuildCell); }

void ListTestScene::Build(engine::Scene)
{
    engine::GameObject& canvas = *engine::GameObject::Create("Canvas");
    UiLayout::ScreenCanvas(canvas);
    CustomAreaLayout& layout = CustomAreaLayout::AddTo<CustomAreaLayout>(canvas);
    engine::GameObject& holder = UiLayout::Fill(layout.gameArea->gameObject(), "ListTestSceneStateController");
    engine::GameObject& content = UiLayout::Fill(holder, "Content");
    SceneWidgetPrefabs::Background(content, BackgroundImageController::BGKeyType::default_);

    auto& screen = *holder.AddComponent<ListTestSceneStateController>();
    screen.networkCheckPopupPrefab = SimplePopupWindowPrefab::Template();
    // The last callback is empty because this scene attaches no instruction controller for it to
    // call.
    Rows::Header(content, u"リストテスト", u"戻る", screen, [&screen] { screen.OnClickSceneButton(); }, [] {});
    EditButton(content, screen);
    screen.itemListController = &BuildList(canvas, content);
}

} // namespace game
