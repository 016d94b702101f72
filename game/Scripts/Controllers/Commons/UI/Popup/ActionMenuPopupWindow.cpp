/*
 * Moves the panel between its resting place at (0, 0) and one panel height below it.
 * OpenActionMenu and StartMenuClose both go through Slide, which keeps a single tween and changes
 * isMenuOpend only when that tween completes. Button clicks are just forwarded to the stored
 * actions and do not close the menu themselves.
 */
#include "Controllers/Commons/UI/Popup/ActionMenuPopupWindow.h"

#include "Core/GameObject.h"
#include "Tweens/Tween.h"
#include "UI/Text.h"

namespace game {

void ActionMenuPopupWindow::Awake()
{
    // An assigned layout view takes precedence over a transform set by hand. One of the two is
    // needed, because sliding uses the transform unchecked.
    if (menuButtonLayoutView)
        menuButtonLayoutRectTransform = &menuButtonLayoutView->transform();
}

float ActionMenuPopupWindow::PanelHeight() const { return menuButtonLayoutRectTransform->rect().height; }

void ActionMenuPopupWindow::OpenActionMenu()
{
    if (isMenuOpend)
        return;
    const float h = PanelHeight();
    // Placed below the edge before the tween starts: a panel 400 high goes from (0, -400) to (0,
    // 0).
    menuButtonLayoutRectTransform->SetAnchoredPosition({0, -h});
    Slide({0, -h}, {0, 0}, true);
}

void ActionMenuPopupWindow::StartMenuClose()
{
    // During the slide-in isMenuOpend is still false, so a close request made then does nothing.
    if (!isMenuOpend)
        return;
    Slide({0, 0}, {0, -PanelHeight()}, false);
}

void ActionMenuPopupWindow::Slide(engine::Vector2 from, engine::Vector2 to, bool opening)
{
    // Ends a slide still under way, so that two tweens do not move the panel at once.
    engine::Tween::Stop(slideTween);
    engine::TweenSpec<engine::Vector2> tween;
    tween.from = from;
    tween.to = to;
    tween.seconds = SlideSeconds;
    tween.ease = engine::Ease::OutSine;
    tween.onUpdate = [this](engine::Vector2 position) { menuButtonLayoutRectTransform->SetAnchoredPosition(position); };
    tween.onComplete = [this, opening] {
        engine::Tween::Stop(slideTween);
        isMenuOpend = opening;
        // Called after the flag is cleared, so the callback may open the menu again.
        if (!opening && menuDidClosedCallback)
            menuDidClosedCallback();
    };
    slideTween = engine::Tween::Value(*this, tween);
}

void ActionMenuPopupWindow::OnClickActionMenuButton(int menuIndex)
{
    if (menuItemButtonAction)
        menuItemButtonAction(menuIndex);
}

void ActionMenuPopupWindow::OnClickActionMenuCancelButton()
{
    if (menuCancelButtonAction)
        menuCancelButtonAction();
}

void ActionMenuPopupWindow::ChangeActionMenuButtonText(int buttonIndex, const std::u16string& title)
{
    // An index outside the title list is ignored.
    if (buttonIndex >= 0 && buttonIndex < static_cast<int>(actionMenuButtonTitles.size()))
        actionMenuButtonTitles[buttonIndex]->SetText(title);
}

void ActionMenuPopupWindow::ChangeActionMenuCancelButtonText(const std::u16string& title)
{
    if (actionMenuCancelButtonText)
        actionMenuCancelButtonText->SetText(title);
}

} // namespace game
