#pragma once
// Captures pen strokes from the pad's pointer events and draws each as a smoothed line: quadratic
// Bézier segments between the midpoints of successive points, 20 line positions per world unit.
// Touch points are world points seen through the main camera; every stroke is a child object of
// lineParent (outside any canvas) with a line renderer of its own.
#include "Core/Event.h"
#include "Core/Ref.h"
#include "Framework/CustomBehaviour.h"
#include "Input/Touch.h"
#include "Math/Color.h"
#include "Math/Vector2.h"
#include "Math/Vector3.h"

#include <vector>

namespace engine {
class Button;
class LineRenderer;
class PointerEventData;
class RectTransform;
} // namespace engine

namespace game {

class FreeHandLine : public CustomBehaviour {
public:
    // Line positions per world unit of distance between two drawn midpoints.
    static constexpr float BezierPointsPerUnit = 20;
    static constexpr int LineSortingOrder = 10;
    static constexpr int LineCapVertices = 10;

    // ---- scene references and pen
    engine::Color lineColor {0, 0, 0, 1};
    float lineWidth = 0.1F;
    // The pen of the handwriting settings at start; false keeps the pen the scene gave.
    bool usesPenSettings = true;
    engine::Ref<engine::RectTransform> lineParent;
    engine::Ref<engine::Button> clearButton;

    // ---- pointer handlers, bound to the pad's pointer events
    void OnPointDown(engine::PointerEventData& eventData);
    void OnDrag(engine::PointerEventData& eventData);
    void OnPointUp(engine::PointerEventData& eventData);
    void OnClickClearButton();

    // ---- strokes
    virtual void Clear();
    // Removes the last stroke (its line and points); tells no recogniser.
    void OneStrokeClear();
    void SetLineWidth(float width) { lineWidth = width; }
    void SetLineColor(engine::Color color) { lineColor = color; }
    int StrokeCount() const { return strokeCount; }
    // Invoked after the clear button cleared the pad.
    engine::Event<>& ClearEvents() { return clearEvents; }

    // ---- what was captured and drawn
    const std::vector<std::vector<engine::Vector2>>& Strokes() const { return touchPositionHistoryListList; }
    const std::vector<engine::Ref<engine::LineRenderer>>& Lines() const { return lineRendererList; }
    int TouchRenderedCount() const { return touchRenderedCount; }
    engine::TouchPhase CurrentPhase() const { return currentPhase; }

protected:
    void Start() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

    virtual void touchBegin(engine::PointerEventData& eventData);
    virtual void touchMove(engine::PointerEventData& eventData);
    virtual void touchEnd(engine::PointerEventData& eventData);

    bool isAdd = false;

private:
    static engine::Vector3 TouchPoint(const engine::PointerEventData& eventData);
    void AddStrokeLine();
    // Appends the point to the current stroke unless it repeats the last one (or no stroke exists).
    bool CapturePoint(engine::Vector3 point, bool isRelease);
    void addLineRendererPosition();
    void addLineRendererPositionEnd();
    void AppendLinePosition(engine::Vector2 point);
    void SetClearButtonShown(bool shown);
    void SetLinesShown(bool shown);

    std::vector<engine::Ref<engine::LineRenderer>> lineRendererList;
    engine::Event<> clearEvents;
    engine::Vector3 prevPosition;
    engine::Vector3 prevPrevPosition;
    std::vector<std::vector<engine::Vector2>> touchPositionHistoryListList;
    int strokeCount = 0;
    int touchRenderedCount = 0;
    engine::Vector2 prevDrawPosition;
    engine::TouchPhase currentPhase = engine::TouchPhase::Ended;
};

} // namespace game
