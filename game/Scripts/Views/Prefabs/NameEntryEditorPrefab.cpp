/*
 * Builds the handwritten name editor as rows of a UiColumn and leaves pointers to the finished
 * parts in the NameEntryEditor passed in. The row functions append to the column in the order they
 * are called, so the caller's call order is the order on screen from top to bottom. Labels for the
 * name and the candidates start empty and are reached later through those pointers. Clicks travel
 * the other way: the key handlers hold the editor by reference and call its OnClick methods, so
 * the editor has to exist for as long as the keys can be pressed.
 */
#include "Views/Prefabs/NameEntryEditorPrefab.h"

#include "Controllers/DictationQuestion/NameEntry/NameEntryEditor.h"
#include "Core/GameObject.h"
#include "Core/Template.h"
#include "Sprites/SpriteLibrary.h"
#include "UI/Button.h"
#include "UI/Image.h"
#include "UI/RectMask2D.h"
#include "UI/Text.h"
#include "Views/Prefabs/FreeHandPrefab.h"
#include "Views/Theme/Theme.h"
#include "Views/Theme/UiLayout.h"

#include <array>

namespace game {

namespace {

// Used for one cell and for the starting width of the list's content, so the two stay in step when
// it changes.
constexpr float CandidateWidth = 84;
constexpr int CandidateFontSize = 40;
// Four-character labels ("一字消す") keep a margin in a quarter of the window's width.
constexpr int KeyFontSize = 26;

// Gives the object a plain white panel and returns the panel's image; NameRow needs only the look
// and ignores the result.
engine::Image& WhiteBox(engine::GameObject& object)
{
    engine::Image& box = UiLayout::Panel(object, engine::Color::white());
    return box;
}

// One candidate: a white key tinted by its button's colours, the candidate as its label.
void BuildCandidateCell(engine::GameObject& root)
{
    // The 8 taken off matches the viewport's inset of 4 above and below in CandidateList: 88 - 8 =
    // 80, so a cell exactly fills the visible height.
    root.transform().SetSizeDelta({CandidateWidth, NameEntryEditorPrefab::ListHeight - 8});
    auto& cell = *root.AddComponent<CharaCellController>();
    engine::Image& face = *root.AddComponent<engine::Image>();
    face.SetSprite(engine::SpriteLibrary::Shared().Load("Textures/UI/button"));
    // Sliced drawing keeps the corners of the button picture undistorted when it is stretched to
    // the cell's size.
    face.SetType(engine::Image::Type::Sliced);
    engine::Button& button = *root.AddComponent<engine::Button>();
    button.SetTargetGraphic(&face);
    // The controller sits on the same object as the button and label it points to, so these
    // pointers and the reference captured below share the cell's lifetime.
    cell.button = &button;
    cell.charaText = &UiLayout::Label(UiLayout::Fill(root, "Text"), u"", CandidateFontSize, Theme::Ink);
    button.onClick.Add(cell, [&cell] { cell.OnClickButton(); });
}

} // namespace

// Places the cell by fractional anchors, so it follows the row's width. With count 4, gap 12 and
// index 1 the anchors run from 0.25 to 0.5 and each side is inset by 6, which leaves 12 between
// neighbours. The first cell has no left inset and the last no right one, so the row's outer edges
// stay flush and a single cell fills the row. The count must be at least 1, because it is a
// divisor.
engine::GameObject& NameEntryEditorPrefab::Cell(engine::GameObject& row, std::string name, int index, int count, float gap)
{
    engine::GameObject& cell = *engine::GameObject::Create(std::move(name), &row);
    engine::RectTransform& rect = cell.transform();
    const float step = 1.0f / static_cast<float>(count);
    rect.SetAnchorMin({step * static_cast<float>(index), 0});
    rect.SetAnchorMax({step * static_cast<float>(index + 1), 1});
    const float left = index == 0 ? 0 : gap / 2;
    const float right = index == count - 1 ? 0 : gap / 2;
    rect.SetOffsetMin({left, 0});
    rect.SetOffsetMax({-right, 0});
    return cell;
}

// The returned object is the one that carries the Button component; Keys relies on this when it
// calls GetComponent on the result without a null check.
engine::GameObject& NameEntryEditorPrefab::Key(engine::GameObject& parent, std::string name, const std::u16string& label)
{
    engine::GameObject& key = UiLayout::Fill(parent, std::move(name));
    UiLayout::ButtonLabel(UiLayout::Button(key, label, UiLayout::ButtonStyle::Secondary)).SetFontSize(KeyFontSize);
    return key;
}

// Keeps rightReserve units free at the right end of the row, where the caller can add its own
// child to the returned row; 0 lets the white box take the full width.
engine::GameObject& NameEntryEditorPrefab::NameRow(UiColumn& column, NameEntryEditor& editor, float rightReserve)
{
    engine::GameObject& row = column.Row("NameRow", NameHeight);
    engine::GameObject& box = UiLayout::Fill(row, "NameBox");
    box.transform().SetOffsetMax({-rightReserve, 0});
    WhiteBox(box);
    engine::GameObject& label = UiLayout::Fill(box, "NameText");
    label.transform().SetOffsetMin({24, 0});
    editor.nameText = &UiLayout::Label(label, u"", NameFontSize, Theme::Ink, engine::TextAnchor::MiddleLeft);
    return row;
}

// Nests a masked viewport in the row and a wider content strip in the viewport, so candidates
// beyond the edge are clipped instead of running over the frame.
void NameEntryEditorPrefab::CandidateList(UiColumn& column, NameEntryEditor& editor)
{
    engine::GameObject& row = column.Row("CandidateList", ListHeight);
    UiLayout::Backdrop(row, "Ground", Theme::PaperShade);
    auto& list = *row.AddComponent<CharaListController>();
    engine::GameObject& viewport = UiLayout::Fill(row, "Viewport");
    viewport.transform().SetOffsetMin({4, 4});
    viewport.transform().SetOffsetMax({-4, -4});
    viewport.AddComponent<engine::RectMask2D>();
    engine::GameObject& content = *engine::GameObject::Create("Content", &viewport);
    engine::RectTransform& contentRect = content.transform();
    // Both anchors and the pivot lie on the left edge, so a change of width moves only the right
    // end and the first candidate stays in place. The height follows the viewport.
    contentRect.SetAnchorMin({0, 0});
    contentRect.SetAnchorMax({0, 1});
    contentRect.SetPivot({0, 0.5f});
    // Room for ten cells to begin with: 84 * 10 = 840 units.
    contentRect.SetSizeDelta({CandidateWidth * 10, 0});
    // The list receives a template, not a cell; BuildCandidateCell runs when a cell is made from
    // it, and no cell exists yet when this function returns.
    list.cellBase = engine::Template("CharaCell", BuildCandidateCell);
    list.listParent = &contentRect;
    list.viewPortRectTran = &viewport.transform();
    list.infoText = &UiLayout::Label(UiLayout::Fill(row, "InfoText"), u"下の枠に一文字ずつ書いてください",
        Theme::BodyFontSize, Theme::InkSoft);
    editor.charaListController = &list;
}

// Unlike the other rows, the pad has its height chosen by the caller, which lets each screen give
// the writing area what space it has.
void NameEntryEditorPrefab::Pad(UiColumn& column, NameEntryEditor& editor, float height)
{
    editor.freeHand = &FreeHandPrefab::Build(column.Row("FreeHand", height));
}

// Builds the mode panel and the row of four keys. The order of additions to recgModeButtonTexts
// matters: index 0 is the label of the mode key in the row, and 1 to 4 are the panel's modes.
void NameEntryEditorPrefab::Keys(UiColumn& column, NameEntryEditor& editor)
{
    // The mode panel opens over the lower edge of the pad, just above the key row.
    engine::GameObject& panel = *engine::GameObject::Create("RecgModeButtons", &column.Row("RecgModeSpace", 0));
    engine::RectTransform& panelRect = panel.transform();
    // The panel hangs on the bottom edge of a row of height 0 with its pivot at its own bottom, so
    // it grows upwards and takes no space in the column. It covers the range from 8 to 100 units
    // above that edge.
    panelRect.SetAnchorMin({0, 0});
    panelRect.SetAnchorMax({1, 0});
    panelRect.SetPivot({0.5f, 0});
    // 76 + 16 = 92 units; the inset of 8 on each side of the Modes object brings the keys back to
    // the height of the key row.
    panelRect.SetSizeDelta({0, KeyHeight + 16});
    panelRect.SetAnchoredPosition({0, 8});
    UiLayout::Panel(panel, Theme::Paper);
    editor.recgModeButtons = &panel;
    column.Space(Theme::Gap / 2);
    engine::GameObject& row = column.Row("Keys", KeyHeight);

    constexpr float gap = 12;
    engine::GameObject& modeKey = Key(Cell(row, "RecgModeAllButton", 0, 4, gap), "Key", u"すべて");
    editor.recgModeButtonTexts.emplace_back(&UiLayout::ButtonLabel(*modeKey.GetComponent<engine::Button>()));
    modeKey.GetComponent<engine::Button>()->onClick.Add(editor, [&editor] { editor.OnClickRecgModeAllButton(); });

    const std::array<const char16_t*, 4> modes {u"漢字かな", u"英字", u"数字", u"記号"};
    engine::GameObject& modeRow = UiLayout::Fill(panel, "Modes");
    modeRow.transform().SetOffsetMin({8, 8});
    modeRow.transform().SetOffsetMax({-8, -8});
    // The loop index is captured by value, since it is gone by the time of a click. Modes are
    // numbered from 1: for i = 1 the object is RecgMode2, its label is entry 2 of
    // recgModeButtonTexts, and a click passes 2.
    for (int i = 0; i < 4; ++i) {
        engine::GameObject& key = Key(Cell(modeRow, "RecgMode" + std::to_string(i + 1), i, 4, gap), "Key", modes[i]);
        auto& button = *key.GetComponent<engine::Button>();
        editor.recgModeButtonTexts.emplace_back(&UiLayout::ButtonLabel(button));
        button.onClick.Add(editor, [&editor, i] { editor.OnClickRecgModeOtherButton(i + 1); });
    }

    engine::GameObject& erase = Key(Cell(row, "BackSpaceButton", 1, 4, gap), "Key", u"一字消す");
    editor.clearButtonText = &UiLayout::ButtonLabel(*erase.GetComponent<engine::Button>());
    erase.GetComponent<engine::Button>()->onClick.Add(editor, [&editor] { editor.OnClickBackSpaceButton(); });
    engine::GameObject& space = Key(Cell(row, "SpaceButton", 2, 4, gap), "Key", u"スペース");
    editor.spaceButtonText = &UiLayout::ButtonLabel(*space.GetComponent<engine::Button>());
    space.GetComponent<engine::Button>()->onClick.Add(editor, [&editor] { editor.OnClickSpaceButton(); });
    // Built without Key, which gives the secondary style; the key font size therefore has to be
    // set here again.
    engine::GameObject& decide = UiLayout::Fill(Cell(row, "DecisionButton", 3, 4, gap), "Key");
    engine::Button& decision = UiLayout::Button(decide, u"決定", UiLayout::ButtonStyle::Primary);
    UiLayout::ButtonLabel(decision).SetFontSize(KeyFontSize);
    decision.onClick.Add(editor, [&editor] { editor.OnClickDecisionButton(); });
}

} // namespace game
