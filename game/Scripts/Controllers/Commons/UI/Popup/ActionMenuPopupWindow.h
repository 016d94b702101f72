/*
 * The owning screen supplies the callbacks, opens the menu and decides in its button actions
 * whether to call StartMenuClose. Any callback may be left empty, as each is tested before it is
 * called.
 */
#pragma once
// The slide-up action menu of the question screens: a panel of item buttons and a cancel button that
// slides in from below the screen's bottom edge and back out.
#include "Core/Ref.h"
#include "Framework/CustomBehaviour.h"
#include "Math/Vector2.h"

#include <functional>
#include <string>
#include <vector>

namespace engine {
class Button;
class GameObject;
class RectTransform;
class Text;
} // namespace engine

namespace game {

class ActionMenuPopupWindow : public CustomBehaviour {
public:
    static constexpr float SlideSeconds = 0.25f;

    engine::Ref<engine::GameObject> menuButtonLayoutView;
    // Taken from menuButtonLayoutView in Awake when that is set.
    engine::Ref<engine::RectTransform> menuButtonLayoutRectTransform;
    engine::Vector2 menuButtonViewDefaultPosition;
    std::vector<engine::Ref<engine::Button>> actionMenuButtons;
    // The position in this list is the buttonIndex of ChangeActionMenuButtonText.
    std::vector<engine::Ref<engine::Text>> actionMenuButtonTitles;
    engine::Ref<engine::Text> actionMenuCancelButtonText;

    void SetMenuItemButtonAction(std::function<void(int)> action) { menuItemButtonAction = std::move(action); }
    void SetMenuCancelButtonAction(std::function<void()> action) { menuCancelButtonAction = std::move(action); }
    // Runs when the slide-out has finished, not when the close is requested.
    void SetMenuDidClosedCallback(std::function<void()> callback) { menuDidClosedCallback = std::move(callback); }
    // True from the end of the slide-in to the end of the slide-out, so it is still true while the
    // menu is closing.
    bool isMenuOpen() const { return isMenuOpend; }

    void OpenActionMenu();
    void StartMenuClose();
    // Hands the index on unchanged and without a range check; the action must know its own items.
    void OnClickActionMenuButton(int menuIndex);
    void OnClickActionMenuCancelButton();
    void ChangeActionMenuButtonText(int buttonIndex, const std::u16string& title);
    void ChangeActionMenuCancelButtonText(const std::u16string& title);

protected:
    void Awake() override;

private:
    void Slide(engine::Vector2 from, engine::Vector2 to, bool opening);
    float PanelHeight() const;

    std::function<void(int)> menuItemButtonAction;
    std::function<void()> menuCancelButtonAction;
    std::function<void()> menuDidClosedCallback;
    bool isMenuOpend = false;
    // The running slide's handle, kept so that the next slide can stop it.
    int slideTween = 0;
};

} // namespace game
