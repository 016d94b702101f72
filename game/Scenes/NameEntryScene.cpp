/*
 * Builds a name input screen by adding rows to one column from top to bottom, so the order of the
 * calls is the order on the screen. ScreenFrame supplies the controller object, the content and
 * the column. The editor component collects the widgets made by the prefab helpers, while the
 * controller receives the editor and the tap on the bottom button.
 */
#include "NameEntryScene.h"

#include "Controllers/DictationQuestion/NameEntry/NameEntryStateController.h"
#include "Core/GameObject.h"
#include "Scene/Scene.h"
#include "ScreenFrame.h"
#include "UI/Button.h"
#include "UI/Text.h"
#include "Views/Prefabs/NameEntryEditorPrefab.h"
#include "Views/Theme/Theme.h"
#include "Views/Theme/UiLayout.h"

namespace game {

namespace {

constexpr float RecordHeight = 44;
constexpr float PadHeight = 470;
constexpr float NextButtonWidth = 300;
constexpr int RecordFontSize = 24;

// Splits one row into three cells and aligns the texts left, centre and right, so the outer two
// meet the row's edges. The labels start empty and the editor keeps pointers for filling them.
void BuildRecordLine(UiColumn& column, NameEntryUIController& editor)
{
    engine::GameObject& row = column.Row("Record", RecordHeight);
    const auto text = [&](std::string name, int index, engine::TextAnchor alignment) {
        return &UiLayout::Label(NameEntryEditorPrefab::Cell(row, std::move(name), index, 3, 12), u"", RecordFontSize,
            Theme::InkSoft, alignment);
    };
    editor.modeText = text("ModeText", 0, engine::TextAnchor::MiddleLeft);
    editor.pointText = text("PointText", 1, engine::TextAnchor::MiddleCenter);
    editor.timeText = text("TimeText", 2, engine::TextAnchor::MiddleRight);
}

} // namespace

// The frame is a local and ends with this call, so the click handler captures the controller
// component and nothing of the frame.
void NameEntryScene::Build(engine::Scene)
{
    ScreenFrame frame("NameEntryStateController", u"名前の入力");
    auto& controller = *frame.controllerObject.AddComponent<NameEntryStateController>();
    auto& editor = *frame.content.AddComponent<NameEntryUIController>();
    // The editor is linked before its widgets exist; the helpers below fill in that same object.
    controller.nameEntryUI = &editor;

    BuildRecordLine(frame.column, editor);
    NameEntryEditorPrefab::NameRow(frame.column, editor, 0);
    frame.column.Space(Theme::Gap / 2);
    NameEntryEditorPrefab::CandidateList(frame.column, editor);
    frame.column.Space(Theme::Gap / 2);
    NameEntryEditorPrefab::Pad(frame.column, editor, PadHeight);
    NameEntryEditorPrefab::Keys(frame.column, editor);
    frame.column.Space(Theme::Gap + 4);
    frame.BottomButton("NextButton", u"完了", true, NextButtonWidth)
        .onClick.Add(controller, [&controller] { controller.OnClickNextButton(); });
}

} // namespace game
