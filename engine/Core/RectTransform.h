#pragma once
// The place of an object in the hierarchy (parent, ordered children) and its rectangle: anchors and pivot
// relative to the parent's rectangle, anchored position, size delta, local position and scale. Y grows
// upwards; a root's parent rectangle is empty at the origin.
#include "Core/Component.h"
#include "Math/Rect.h"
#include "Math/Vector3.h"

#include <array>
#include <string_view>
#include <vector>

namespace engine {

class RectTransform final : public Component {
public:
    // Hierarchy
    RectTransform* parent() const { return parent_; }
    // worldPositionStays keeps the world position and scale; otherwise the local values stay.
    void SetParent(RectTransform* parent, bool worldPositionStays = true);
    int childCount() const { return static_cast<int>(children_.size()); }
    RectTransform* GetChild(int index) const;
    // The descendant at a path of names ("Panel/OK"), or null.
    RectTransform* Find(std::string_view path) const;
    int GetSiblingIndex() const;
    void SetSiblingIndex(int index);
    void SetAsFirstSibling() { SetSiblingIndex(0); }
    void SetAsLastSibling();
    bool IsChildOf(const RectTransform* ancestor) const;
    RectTransform* root();

    // Rectangle
    Vector2 anchorMin() const { return anchorMin_; }
    Vector2 anchorMax() const { return anchorMax_; }
    Vector2 pivot() const { return pivot_; }
    Vector2 anchoredPosition() const { return anchoredPosition_; }
    Vector2 sizeDelta() const { return sizeDelta_; }
    void SetAnchorMin(Vector2 value) { anchorMin_ = value; }
    void SetAnchorMax(Vector2 value) { anchorMax_ = value; }
    void SetPivot(Vector2 value) { pivot_ = value; }
    void SetAnchoredPosition(Vector2 value) { anchoredPosition_ = value; }
    void SetSizeDelta(Vector2 value) { sizeDelta_ = value; }
    // Edges relative to the anchors: lower-left and upper-right corner offsets.
    Vector2 offsetMin() const;
    Vector2 offsetMax() const;
    void SetOffsetMin(Vector2 value);
    void SetOffsetMax(Vector2 value);
    // The rectangle in local space (origin at the pivot).
    Rect rect() const;

    // Position and scale
    Vector3 localPosition() const;
    void SetLocalPosition(Vector3 value);
    Vector3 localScale() const { return localScale_; }
    void SetLocalScale(Vector3 value) { localScale_ = value; }
    Vector3 position() const;
    void SetPosition(Vector3 value);
    Vector3 lossyScale() const;
    Vector3 TransformPoint(Vector3 local) const;
    Vector3 InverseTransformPoint(Vector3 world) const;
    // Corners of rect() in world space: bottom-left, top-left, top-right, bottom-right.
    std::array<Vector3, 4> GetWorldCorners() const;
    std::array<Vector3, 4> GetLocalCorners() const;

private:
    friend class GameObject;
    friend class LifeCycle;
    friend class SceneData;

    // This node's rectangle, local position, and world origin and scale, worked out from the root down.
    struct Frame {
        Rect rect;
        Vector2 local;
        Vector3 origin;
        Vector3 scale = Vector3::one();
    };
    Frame ComputeFrame() const;
    Frame ChildFrame(const Frame& parent) const;
    Rect ParentRect() const;
    Vector2 AnchorReference() const;
    void Detach();
    void AttachTo(RectTransform* parent);

    RectTransform* parent_ = nullptr;
    std::vector<RectTransform*> children_;
    Vector2 anchorMin_ {0.5f, 0.5f};
    Vector2 anchorMax_ {0.5f, 0.5f};
    Vector2 pivot_ {0.5f, 0.5f};
    Vector2 anchoredPosition_;
    Vector2 sizeDelta_ {100, 100};
    float localZ_ = 0;
    Vector3 localScale_ = Vector3::one();
};

} // namespace engine
