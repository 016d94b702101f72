/*
 * Assembles the rename window in two layers: the root carries the dimming image and the window
 * controller, and a child box carries the editor controller and the visible panel.
 * PopupWindowFrame supplies the title, the column and the bottom buttons, while
 * NameEntryEditorPrefab fills the rows between them. Editing keys report to the editor controller,
 * Cancel and OK to the window controller, which reaches the editor through uiController.
 */
#include "Views/Prefabs/NameEntryWindowPrefab.h"

#include "Controllers/DictationQuestion/NameEntry/NameEntryWindowController.h"
#include "Core/GameObject.h"
#include "UI/Button.h"
#include "UI/Image.h"
#include "UI/Text.h"
#include "Views/Prefabs/NameEntryEditorPrefab.h"
#include "Views/Prefabs/PopupWindowFrame.h"
#include "Views/Theme/Theme.h"
#include "Views/Theme/UiLayout.h"

namespace game {

namespace {
constexpr float AllClearWidth = 130;
}

engine::Template NameEntryWindowPrefab::Template() { return engine::Template("NameEntryWindow", Build); }

void NameEntryWindowPrefab::Build(engine::GameObject& root)
{
    UiLayout::Stretch(root.transform());
    root.AddComponent<engine::Image>()->SetColor(Theme::Dimming);
    auto& window = *root.AddComponent<NameEntryWindowController>();
    engine::GameObject& box = *engine::GameObject::Create("Window", &root);
    auto& editor = *box.AddComponent<NameEntryWindowUIController>();
    window.uiController = &editor;

    PopupWindowFrame frame(box, Width);
    frame.Title(u"名前の変更");
    UiColumn& column = frame.column();
    // Reserves 130 + 12 = 142 units, the width of the all-clear key plus a gap of 12 between it
    // and the name box.
    engine::GameObject& nameRow = NameEntryEditorPrefab::NameRow(column, editor, AllClearWidth + 12);
    engine::GameObject& allClear = *engine::GameObject::Create("AllClearButton", &nameRow);
    engine::RectTransform& allClearRect = allClear.transform();
    // Pinned to the right edge with its pivot there, the key extends leftwards into the reserved
    // space and takes the row's full height.
    allClearRect.SetAnchorMin({1, 0});
    allClearRect.SetAnchorMax({1, 1});
    allClearRect.SetPivot({1, 0.5f});
    allClearRect.SetSizeDelta({AllClearWidth, 0});
    UiLayout::Button(allClear, u"全消去", UiLayout::ButtonStyle::Secondary)
        .onClick.Add(editor, [&editor] { editor.OnClickAllClearButton(); });
    column.Space(Theme::Gap / 2);
    NameEntryEditorPrefab::CandidateList(column, editor);
    column.Space(Theme::Gap / 2);
    NameEntryEditorPrefab::Pad(column, editor, PadHeight);
    NameEntryEditorPrefab::Keys(column, editor);

    // TwoButtons fills in both pointers, so they may be used only after that call.
    engine::Button* cancel = nullptr;
    engine::Button* ok = nullptr;
    frame.TwoButtons(u"キャンセル", u"OK", cancel, ok);
    window.cancelButtonText = &UiLayout::ButtonLabel(*cancel);
    window.okButtonText = &UiLayout::ButtonLabel(*ok);
    cancel->onClick.Add(window, [&window] { window.OnCancel(); });
    ok->onClick.Add(window, [&window] { window.OnOk(); });
    // Comes after the last row, because the panel's height is taken from the column's content.
    frame.Finish();
}

} // namespace game
