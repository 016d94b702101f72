/*
 * Builds on the OK and Cancel window, which supplies both buttons' events and labels, and adds
 * title and description texts whose strings SetText takes together.
 */
#pragma once
// A question with a title, OK and Cancel.
#include "Controllers/Commons/UI/Popup/OkCancelPopupWindow.h"
#include "Font/TextLayout.h"

namespace game {

class ConfirmPopupWindow : public OkCancelPopupWindow {
public:
    engine::Ref<engine::Text> title;
    engine::Ref<engine::Text> description;

    ConfirmPopupWindow();
    ~ConfirmPopupWindow() override;

    void Initialize() override;
    void SetText(const std::u16string& titleText, const std::u16string& descriptionText);
    void SetDescriptionAlignment(engine::TextAnchor anchor);
};

} // namespace game
