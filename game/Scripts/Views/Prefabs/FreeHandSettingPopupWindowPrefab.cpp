/*
 * Builds the handwriting settings: two drop-downs, a pair of toggles for automatic or manual
 * recognition, a note and OK. Build adds the window component first, then places the controls in
 * the frame's column from top to bottom, storing each in the window and passing its changes to a
 * handler there. No initial choice is set here.
 */
#include "Views/Prefabs/FreeHandSettingPopupWindowPrefab.h"

#include "Controllers/Commons/UI/Popup/FreeHandSettingPopupWindow.h"
#include "Core/GameObject.h"
#include "UI/Button.h"
#include "UI/Dropdown.h"
#include "UI/Text.h"
#include "UI/Toggle.h"
#include "Views/Buttons/ToggleSE.h"
#include "Views/Prefabs/PopupWindowFrame.h"
#include "Views/Prefabs/SettingControls.h"
#include "Views/Theme/Theme.h"

namespace game {
namespace {
constexpr float ControlWidth = 280;
constexpr float NoteHeight = 64;
} // namespace

engine::Template FreeHandSettingPopupWindowPrefab::Template()
{
    return engine::Template("FreeHandSettingPopupWindow", Build);
}

void FreeHandSettingPopupWindowPrefab::Build(engine::GameObject& root)
{
    auto* window = root.AddComponent<FreeHandSettingPopupWindow>();
    PopupWindowFrame frame(root, Theme::WindowWidth);
    frame.Title(u"手書き設定");
    UiColumn& rows = frame.column();

    // The handler receives a number, not the label, so the order of the options has to agree with
    // what the window makes of that number. The same holds for the width below.
    engine::Dropdown& color =
        SettingControls::Dropdown(SettingControls::Row(rows, "LineColor", u"ペンの色", ControlWidth), {u"白", u"黄", u"赤"});
    color.onValueChanged.Add(*window, [window](int value) { window->OnValueChangedLineColorDropdown(value); });
    window->lineColorDropdown = &color;
    engine::Dropdown& width = SettingControls::Dropdown(
        SettingControls::Row(rows, "LineWidth", u"ペンの太さ", ControlWidth), {u"細い", u"普通", u"太い"});
    width.onValueChanged.Add(*window, [window](int value) { window->OnValueChangedLineWidthDropdown(value); });
    window->lineWidthDropdown = &width;

    const auto recognize = SettingControls::TogglePair(
        SettingControls::Row(rows, "Recognize", u"文字認識", ControlWidth), u"自動", u"手動");
    // Positions follow the order of the labels above: 0 is automatic, 1 is manual. Each toggle
    // reports to a handler of its own.
    recognize[0].toggle->onValueChanged.Add(
        *window, [window](bool isOn) { window->OnValueChangedRecognizeToggleAuto(isOn); });
    recognize[1].toggle->onValueChanged.Add(
        *window, [window](bool isOn) { window->OnValueChangedRecognizeToggleManual(isOn); });
    // Both lists are filled in step, so the same index gives a toggle and its sound.
    for (const SettingControls::Choice& choice : recognize) {
        window->recognizeToggles.emplace_back(choice.toggle);
        window->recognizeToggleSEs.emplace_back(choice.sound);
    }
    // Body gives ordinary text; the smaller size and softer colour are set afterwards to mark it
    // as a side remark.
    engine::Text& note = frame.Body("Note", u"手動のときは、認識ボタンで文字を認識します。", NoteHeight);
    note.SetFontSize(Theme::BodyFontSize - 6);
    note.SetColor(Theme::InkSoft);

    engine::Button& ok = frame.OneButton(u"OK");
    window->okButtonText = &UiLayout::ButtonLabel(ok);
    ok.onClick.Add(*window, [window] { window->OnOk(); });
    frame.Finish();
}

} // namespace game
