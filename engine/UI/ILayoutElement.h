#pragma once
// Sizes a component offers to layout groups and size fitters; negative means "no opinion".
namespace engine {

class ILayoutElement {
public:
    virtual ~ILayoutElement() = default;
    virtual float minWidth() const { return -1; }
    virtual float preferredWidth() const { return -1; }
    virtual float flexibleWidth() const { return -1; }
    virtual float minHeight() const { return -1; }
    virtual float preferredHeight() const { return -1; }
    virtual float flexibleHeight() const { return -1; }
    // A higher priority wins over the sizes of other elements on the same object.
    virtual int layoutPriority() const { return 0; }
};

} // namespace engine
