#pragma once
// A stroke through a list of points (pen strokes on the handwriting pad), drawn with round caps and
// joints. Points are in the object's local space unless useWorldSpace. Inside a canvas it draws in the
// canvas's order and units; outside any canvas it is seen through the main camera (width in world
// units) and draws over the canvases whose sorting order is not above its own.
#include "Math/Color.h"
#include "Math/Vector3.h"
#include "UI/Graphic.h"

#include <string>
#include <vector>

namespace engine {

class LineRenderer final : public Graphic {
public:
    LineRenderer() { SetRaycastTarget(false); }

    int positionCount() const { return static_cast<int>(positions_.size()); }
    void SetPositionCount(int count) { positions_.resize(count > 0 ? static_cast<size_t>(count) : 0); }
    Vector3 GetPosition(int index) const;
    void SetPosition(int index, Vector3 position);
    void SetPositions(const std::vector<Vector3>& positions) { positions_ = positions; }
    const std::vector<Vector3>& positions() const { return positions_; }

    float startWidth() const { return startWidth_; }
    float endWidth() const { return endWidth_; }
    void SetStartWidth(float value) { startWidth_ = value; }
    void SetEndWidth(float value) { endWidth_ = value; }
    Color startColor() const { return startColor_; }
    Color endColor() const { return endColor_; }
    void SetStartColor(Color value) { startColor_ = value; }
    void SetEndColor(Color value) { endColor_ = value; }
    bool useWorldSpace() const { return useWorldSpace_; }
    void SetUseWorldSpace(bool value) { useWorldSpace_ = value; }
    int numCapVertices() const { return capVertices_; }
    void SetNumCapVertices(int value) { capVertices_ = value; }
    int numCornerVertices() const { return cornerVertices_; }
    void SetNumCornerVertices(int value) { cornerVertices_ = value; }
    int sortingOrder() const { return sortingOrder_; }
    void SetSortingOrder(int value) { sortingOrder_ = value; }
    const std::string& sortingLayerName() const { return sortingLayerName_; }
    void SetSortingLayerName(std::string value) { sortingLayerName_ = std::move(value); }

    void Draw(UIDrawContext& context) override;
    void AddDrawState(Digest& digest) const override;
    bool HitTest(Vector2) const override { return false; }
    // Draws a line that lies outside every canvas through the main camera.
    void DrawInWorld(Painter& painter, int screenHeight);
    // Enabled lines outside every canvas, by sorting order (stable).
    static std::vector<LineRenderer*> WorldLines();

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    void Stroke(Painter& painter, std::vector<SDL_FPoint> points, float width, float alpha);

    std::vector<Vector3> positions_;
    float startWidth_ = 1;
    float endWidth_ = 1;
    Color startColor_ {1, 1, 1, 1};
    Color endColor_ {1, 1, 1, 1};
    bool useWorldSpace_ = false;
    int capVertices_ = 0;
    int cornerVertices_ = 0;
    int sortingOrder_ = 0;
    std::string sortingLayerName_ = "Default";
};

} // namespace engine
