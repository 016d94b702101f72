/*
 * Keeps the parent and child links and works out rectangles, positions and scales on demand. No
 * derived value is stored: ComputeFrame climbs to the root, and ChildFrame then folds each node's
 * anchors, pivot, size and scale into its parent's frame on the way back down. The getters pick
 * fields from that Frame, while the setters solve the same equations backwards for the stored
 * fields. Reparenting detaches the node first, then links it to its new parent or to the scene's
 * roots.
 */
#include "Core/RectTransform.h"

#include "Core/Engine.h"
#include "Core/LifeCycle.h"
#include "Log/Debug.h"
#include "Scene/SceneData.h"

#include <algorithm>

namespace engine {

RectTransform* RectTransform::GetChild(int index) const
{
    if (index < 0 || index >= childCount())
        return nullptr;
    return children_[static_cast<std::size_t>(index)];
}

RectTransform* RectTransform::Find(std::string_view path) const
{
    const auto slash = path.find('/');
    const std::string_view first = path.substr(0, slash);
    // Siblings may share a name: when the first match lacks the rest of the path, the search goes
    // on to the next one.
    for (RectTransform* child : children_) {
        if (child->name() != first)
            continue;
        if (slash == std::string_view::npos)
            return child;
        if (RectTransform* found = child->Find(path.substr(slash + 1)))
            return found;
    }
    return nullptr;
}

int RectTransform::GetSiblingIndex() const
{
    if (!parent_)
        return gameObject().scene_ ? gameObject().scene_->RootIndex(&gameObject()) : 0;
    const auto at = std::find(parent_->children_.begin(), parent_->children_.end(), this);
    return static_cast<int>(at - parent_->children_.begin());
}

void RectTransform::SetSiblingIndex(int index)
{
    if (!parent_) {
        SceneData* scene = gameObject().scene_;
        scene->RemoveRoot(&gameObject());
        scene->AddRoot(&gameObject(), index);
        return;
    }
    auto& siblings = parent_->children_;
    // The node leaves the list before the index is applied, so the index is its final place:
    // moving A to 1 in A, B, C gives B, A, C. Negative values become 0 and large ones the end.
    siblings.erase(std::find(siblings.begin(), siblings.end(), this));
    const auto clamped = std::clamp<std::size_t>(static_cast<std::size_t>(std::max(index, 0)), 0, siblings.size());
    siblings.insert(siblings.begin() + static_cast<std::ptrdiff_t>(clamped), this);
}

// Under a parent, SetSiblingIndex clamps this oversized index to the end of the list.
void RectTransform::SetAsLastSibling() { SetSiblingIndex(1 << 30); }

bool RectTransform::IsChildOf(const RectTransform* ancestor) const
{
    // The walk starts at the node itself, so a node counts as its own child; SetParent relies on
    // that to refuse a node as its own parent.
    for (const RectTransform* node = this; node; node = node->parent_)
        if (node == ancestor)
            return true;
    return false;
}

RectTransform* RectTransform::root()
{
    RectTransform* node = this;
    while (node->parent_)
        node = node->parent_;
    return node;
}

void RectTransform::SetParent(RectTransform* parent, bool worldPositionStays)
{
    if (parent == parent_)
        return;
    if (parent && parent->IsChildOf(this)) {
        Debug::LogError("SetParent: '" + name() + "' cannot become a child of its own descendant");
        return;
    }
    // Both values are derived through parent_, so they must be read before Detach clears it.
    const Vector3 worldPosition = position();
    const Vector3 worldScale = lossyScale();
    Detach();
    SceneData* from = gameObject().scene_;
    SceneData* into = parent ? parent->gameObject().scene_ : from;
    if (into != from)
        from->MoveTree(&gameObject(), *into);
    if (parent)
        AttachTo(parent);
    else
        into->AddRoot(&gameObject());
    if (worldPositionStays) {
        // Divides the parent's scale out: world scale 2 under a parent scale of 4 gives local
        // scale 0.5. A zero parent axis can't be divided out, so the local value stays.
        const Vector3 parentScale = parent ? parent->lossyScale() : Vector3::one();
        const auto keep = [](float world, float parentAxis, float local) {
            return parentAxis == 0 ? local : world / parentAxis;
        };
        localScale_ = {keep(worldScale.x, parentScale.x, localScale_.x),
            keep(worldScale.y, parentScale.y, localScale_.y), keep(worldScale.z, parentScale.z, localScale_.z)};
        SetPosition(worldPosition);
    }
    // Told last, once links, scene, scale and position are all settled.
    Engine::Current().lifeCycle().OnParentChanged(gameObject());
}

void RectTransform::Detach()
{
    // Afterwards the node is in neither a child list nor the root list, until AttachTo or AddRoot
    // puts it back.
    if (parent_) {
        auto& siblings = parent_->children_;
        siblings.erase(std::remove(siblings.begin(), siblings.end(), this), siblings.end());
        parent_ = nullptr;
    } else if (gameObject().scene_) {
        gameObject().scene_->RemoveRoot(&gameObject());
    }
}

void RectTransform::AttachTo(RectTransform* parent)
{
    // Does not undo an earlier link, so Detach must come first or the old parent would still list
    // this node. The node becomes the last sibling.
    parent_ = parent;
    parent->children_.push_back(this);
}

Vector2 RectTransform::offsetMin() const { return anchoredPosition_ - Vector2::Scale(sizeDelta_, pivot_); }

Vector2 RectTransform::offsetMax() const
{
    return anchoredPosition_ + Vector2::Scale(sizeDelta_, Vector2::one() - pivot_);
}

void RectTransform::SetOffsetMin(Vector2 value)
{
    // Moves the lower-left corner and leaves offsetMax alone. With pivot 0.5, size 100 and
    // position 0, changing the offset from -50 to -30 gives delta 20, size 80 and position 10, so
    // the upper edge stays at 10 + 40 = 50.
    const Vector2 delta = value - offsetMin();
    sizeDelta_ -= delta;
    anchoredPosition_ += Vector2::Scale(delta, Vector2::one() - pivot_);
}

void RectTransform::SetOffsetMax(Vector2 value)
{
    // The mirror case: the position shifts by the pivot's share of the growth, which keeps
    // offsetMin fixed.
    const Vector2 delta = value - offsetMax();
    sizeDelta_ += delta;
    anchoredPosition_ += Vector2::Scale(delta, pivot_);
}

RectTransform::Frame RectTransform::ChildFrame(const Frame& parent) const
{
    Frame frame;
    const Vector2 parentSize = parent.rect.size();
    // Anchors that are apart stretch with the parent: width 200, anchors 0 and 1 and size delta
    // -20 give 180, and pivot 0.5 puts the rectangle at -90 to 90.
    const Vector2 size = Vector2::Scale(parentSize, anchorMax_ - anchorMin_) + sizeDelta_;
    frame.rect = Rect(-Vector2::Scale(pivot_, size), size);
    const Vector2 anchor = anchorMin_ + Vector2::Scale(anchorMax_ - anchorMin_, pivot_);
    frame.local = parent.rect.min() + Vector2::Scale(parentSize, anchor) + anchoredPosition_;
    // Only the parent's scale moves the origin; the node's own scale affects its children and the
    // points mapped through it. The rectangle itself stays unscaled.
    frame.origin = parent.origin + Vector3::Scale(parent.scale, Vector3(frame.local.x, frame.local.y, localZ_));
    frame.scale = Vector3::Scale(parent.scale, localScale_);
    return frame;
}

RectTransform::Frame RectTransform::ComputeFrame() const
{
    // Each call walks the whole ancestor chain, so take one Frame when several of its values are
    // needed.
    return ChildFrame(parent_ ? parent_->ComputeFrame() : Frame());
}

Rect RectTransform::ParentRect() const { return parent_ ? parent_->rect() : Rect(); }

Rect RectTransform::rect() const { return ComputeFrame().rect; }

Vector2 RectTransform::AnchorReference() const
{
    const Rect parentRect = ParentRect();
    // The same anchor formula as in ChildFrame; the two must stay in step, or SetLocalPosition
    // would not read back as the value that was set.
    const Vector2 anchor = anchorMin_ + Vector2::Scale(anchorMax_ - anchorMin_, pivot_);
    return parentRect.min() + Vector2::Scale(parentRect.size(), anchor);
}

Vector3 RectTransform::localPosition() const
{
    const Vector2 xy = ComputeFrame().local;
    return {xy.x, xy.y, localZ_};
}

void RectTransform::SetLocalPosition(Vector3 value)
{
    anchoredPosition_ = value.xy() - AnchorReference();
    localZ_ = value.z;
}

Vector3 RectTransform::lossyScale() const { return ComputeFrame().scale; }

Vector3 RectTransform::TransformPoint(Vector3 local) const
{
    const Frame frame = ComputeFrame();
    return frame.origin + Vector3::Scale(frame.scale, local);
}

Vector3 RectTransform::InverseTransformPoint(Vector3 world) const
{
    const Frame frame = ComputeFrame();
    const Vector3 offset = world - frame.origin;
    // An axis scaled to zero has no inverse; it yields 0 instead of infinity or NaN.
    const auto divide = [](float a, float b) { return b == 0 ? 0 : a / b; };
    return {divide(offset.x, frame.scale.x), divide(offset.y, frame.scale.y), divide(offset.z, frame.scale.z)};
}

Vector3 RectTransform::position() const { return ComputeFrame().origin; }

void RectTransform::SetPosition(Vector3 value)
{
    SetLocalPosition(parent_ ? parent_->InverseTransformPoint(value) : value);
}

std::array<Vector3, 4> RectTransform::GetLocalCorners() const
{
    const Rect r = rect();
    return {Vector3(r.xMin(), r.yMin()), Vector3(r.xMin(), r.yMax()), Vector3(r.xMax(), r.yMax()),
        Vector3(r.xMax(), r.yMin())};
}

std::array<Vector3, 4> RectTransform::GetWorldCorners() const
{
    // One frame serves all four corners, where four TransformPoint calls would each climb to the
    // root.
    const Frame frame = ComputeFrame();
    const Rect& r = frame.rect;
    std::array<Vector3, 4> corners = {Vector3(r.xMin(), r.yMin()), Vector3(r.xMin(), r.yMax()),
        Vector3(r.xMax(), r.yMax()), Vector3(r.xMax(), r.yMin())};
    for (Vector3& corner : corners)
        corner = frame.origin + Vector3::Scale(frame.scale, corner);
    return corners;
}

} // namespace engine
