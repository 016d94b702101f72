/*
 * A short-lived builder that turns an existing object into a popup panel. The caller constructs it
 * on the window object, adds rows from top to bottom, including one of the button rows, and calls
 * Finish last. Returned references point to components in the window's own object tree, so the
 * caller may keep them after the frame has gone out of scope.
 */
#include "Views/Prefabs/PopupWindowFrame.h"

#include "Controllers/Commons/UI/AndroidBackKeyButton.h"
#include "Core/GameObject.h"
#include "UI/Button.h"
#include "UI/Image.h"
#include "UI/Text.h"
#include "Views/Theme/Theme.h"

namespace game {
namespace {
constexpr float TitleHeight = 64;
constexpr float RuleHeight = 3;
constexpr float SingleButtonWidth = 260;
} // namespace

// Centres the panel on its parent with a fixed width. The height stays 0 until Finish fits it to
// the rows.
PopupWindowFrame::PopupWindowFrame(engine::GameObject& window, float width) : root(window), rows(window, Theme::WindowPadding)
{
    engine::RectTransform& rect = root.transform();
    rect.SetAnchorMin({0.5f, 0.5f});
    rect.SetAnchorMax({0.5f, 0.5f});
    rect.SetSizeDelta({width, 0});
    UiLayout::Panel(root, Theme::Paper);
}

// Adds three things to the column: the title row, the thin rule and a gap, so content added next
// needs no spacing of its own.
engine::Text& PopupWindowFrame::Title(const std::u16string& text)
{
    engine::Text& title = UiLayout::Label(rows.Row("Title", TitleHeight), text, Theme::TitleFontSize, Theme::Ink);
    title.SetFontStyle(engine::FontStyle::Bold);
    UiLayout::Backdrop(rows.Row("Rule", RuleHeight), "Line", Theme::Vermilion);
    rows.Space(Theme::Gap);
    return title;
}

// Returns the label so that the caller can restyle it or fill it in later.
engine::Text& PopupWindowFrame::Body(std::string name, const std::u16string& text, float height)
{
    return UiLayout::Label(rows.Row(std::move(name), height), text, Theme::BodyFontSize, Theme::Ink);
}

engine::Button& PopupWindowFrame::OneButton(const std::u16string& label)
{
    rows.Space(Theme::Gap);
    engine::GameObject& row = rows.Row("Buttons", Theme::ButtonHeight);
    engine::GameObject& ok = UiLayout::Centred(row, "OkButton", {SingleButtonWidth, Theme::ButtonHeight});
    engine::Button& button = UiLayout::Button(ok, label, UiLayout::ButtonStyle::Primary);
    // The back key closes a one-button window through its button.
    ok.AddComponent<AndroidBackKeyButton>();
    return button;
}

void PopupWindowFrame::TwoButtons(const std::u16string& secondary, const std::u16string& primary,
    engine::Button*& secondaryButton, engine::Button*& primaryButton)
{
    rows.Space(Theme::Gap);
    engine::GameObject& row = rows.Row("Buttons", Theme::ButtonHeight);
    // Two buttons and the gap between them share the inner width. Each centre lies half a button
    // plus half the gap from the middle: with a width of 200 and a gap of 20 the centres are at
    // -110 and 110, and the inner edges at -10 and 10.
    const float width = (Theme::WindowWidth - 2 * Theme::WindowPadding - Theme::ButtonGap) / 2;
    const float offset = (width + Theme::ButtonGap) / 2;
    engine::GameObject& cancel = UiLayout::Centred(row, "CancelButton", {width, Theme::ButtonHeight}, {-offset, 0});
    secondaryButton = &UiLayout::Button(cancel, secondary, UiLayout::ButtonStyle::Secondary);
    // The back key component goes on the secondary button, so pressing back cancels instead of
    // confirming.
    cancel.AddComponent<AndroidBackKeyButton>();
    engine::GameObject& ok = UiLayout::Centred(row, "OkButton", {width, Theme::ButtonHeight}, {offset, 0});
    primaryButton = &UiLayout::Button(ok, primary, UiLayout::ButtonStyle::Primary);
}

// A row added after this call would not be counted in the panel's height.
void PopupWindowFrame::Finish() { rows.FitHeight(); }

} // namespace game
