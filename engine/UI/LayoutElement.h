/*
 * Stores sizes for layout code to read through the ILayoutElement getters. The setters only store,
 * so a change shows the next time a layout pass reads it.
 */
#pragma once
// Overrides the layout sizes of its object (a negative value keeps the object's own), or takes the
// object out of its parent's layout altogether.
#include "Core/Behaviour.h"
#include "UI/ILayoutElement.h"

namespace engine {

class LayoutElement final : public Behaviour, public ILayoutElement {
public:
    bool ignoreLayout() const { return ignoreLayout_; }
    void SetIgnoreLayout(bool value) { ignoreLayout_ = value; }
    void SetMinWidth(float value) { minWidth_ = value; }
    void SetMinHeight(float value) { minHeight_ = value; }
    void SetPreferredWidth(float value) { preferredWidth_ = value; }
    void SetPreferredHeight(float value) { preferredHeight_ = value; }
    void SetFlexibleWidth(float value) { flexibleWidth_ = value; }
    void SetFlexibleHeight(float value) { flexibleHeight_ = value; }

    float minWidth() const override { return minWidth_; }
    float preferredWidth() const override { return preferredWidth_; }
    float flexibleWidth() const override { return flexibleWidth_; }
    float minHeight() const override { return minHeight_; }
    float preferredHeight() const override { return preferredHeight_; }
    float flexibleHeight() const override { return flexibleHeight_; }
    // Beats the default priority 0 that images and layout groups keep. With 100 set here, an image
    // preferring 64 on the same object counts as 100.
    int layoutPriority() const override { return 1; }

private:
    // LayoutGroup::RectChildren honours this only while the component is enabled.
    bool ignoreLayout_ = false;
    // Each size starts without an opinion, so adding the component changes nothing until a value
    // is set.
    float minWidth_ = -1, minHeight_ = -1;
    float preferredWidth_ = -1, preferredHeight_ = -1;
    float flexibleWidth_ = -1, flexibleHeight_ = -1;
};

} // namespace engine
