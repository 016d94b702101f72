/*
 * Turns pointer events into strokes drawn as smoothed lines, one LineRenderer object per stroke.
 * The pointer handlers pass events on to touchBegin, touchMove and touchEnd; these record a point
 * with CapturePoint and, if it was kept, extend the line. touchBegin must come first, because it
 * adds the line object and the point list that the other steps append to. Those two lists and
 * strokeCount grow together by one per stroke, and Clear and OneStrokeClear shrink them together.
 */
#include "Views/FreeHand/FreeHandLine.h"

#include "Core/GameObject.h"
#include "Core/RectTransform.h"
#include "Data/PreferenceData.h"
#include "Input/PointerEventData.h"
#include "Render/Camera.h"
#include "UI/Button.h"
#include "UI/LineRenderer.h"
#include "Utility/VectorUtility.h"

#include <cmath>

namespace game {

namespace {

// The engine's point equality: closer than 1e-5 in every sense that matters.
bool SamePoint(engine::Vector3 a, engine::Vector3 b)
{
    const engine::Vector3 d = a - b;
    // Compares squared distances: 1e-5 squared is 1e-10, so points 2e-5 apart (4e-10) count as
    // different.
    return d.x * d.x + d.y * d.y + d.z * d.z < 1e-10F;
}

engine::Vector2 Midpoint(engine::Vector2 a, engine::Vector2 b) { return (a + b) * 0.5F; }

engine::Vector3 Flat(engine::Vector2 p) { return {p.x, p.y, 0}; }

} // namespace

void FreeHandLine::Start()
{
    lineRendererList.clear();
    if (usesPenSettings) {
        lineWidth = PreferenceData::LineWidth();
        lineColor = PreferenceData::LineColor();
    }
    SetClearButtonShown(false);
}

// The strokes live outside the pad's canvas: they show while the pad's object is active (a disabled
// pad keeps them on view).
void FreeHandLine::OnEnable() { SetLinesShown(true); }

void FreeHandLine::OnDisable()
{
    if (!gameObject().activeInHierarchy())
        SetLinesShown(false);
}

void FreeHandLine::OnDestroy()
{
    for (const engine::Ref<engine::LineRenderer>& line : lineRendererList)
        if (line)
            engine::Object::Destroy(line->gameObject());
}

// ---- pointer handlers

void FreeHandLine::OnPointDown(engine::PointerEventData& eventData)
{
    if (enabled())
        touchBegin(eventData);
}

void FreeHandLine::OnDrag(engine::PointerEventData& eventData)
{
    if (enabled() && currentPhase != engine::TouchPhase::Ended)
        touchMove(eventData);
}

void FreeHandLine::OnPointUp(engine::PointerEventData& eventData)
{
    // A release with no stroke begun on the pad (pressed while disabled) would extend the last stroke.
    if (enabled() && currentPhase != engine::TouchPhase::Ended)
        touchEnd(eventData);
}

void FreeHandLine::OnClickClearButton()
{
    // Cleared first, so listeners find an empty pad; Clear called from code raises no event.
    Clear();
    clearEvents.Invoke();
}

// ---- strokes

void FreeHandLine::touchBegin(engine::PointerEventData& eventData)
{
    currentPhase = engine::TouchPhase::Began;
    // Runs before strokeCount is raised, so the first stroke lies at z 0 and the second at -1.
    AddStrokeLine();
    // Forgets the last stroke's end, so a new stroke starting at that same spot still gets its
    // first point.
    prevPosition = engine::Vector3();
    prevPrevPosition = engine::Vector3();
    prevDrawPosition = engine::Vector2();
    touchRenderedCount = 0;
    touchPositionHistoryListList.emplace_back();
    ++strokeCount;
    if (CapturePoint(TouchPoint(eventData), false))
        addLineRendererPosition();
}

void FreeHandLine::touchMove(engine::PointerEventData& eventData)
{
    currentPhase = engine::TouchPhase::Moved;
    isAdd = CapturePoint(TouchPoint(eventData), false);
    if (isAdd)
        addLineRendererPosition();
}

void FreeHandLine::touchEnd(engine::PointerEventData& eventData)
{
    currentPhase = engine::TouchPhase::Ended;
    // A release is recorded even where the pointer has not moved, so a tap holds two equal points.
    if (CapturePoint(TouchPoint(eventData), true))
        addLineRendererPositionEnd();
    SetClearButtonShown(true);
}

void FreeHandLine::Clear()
{
    // Counting up works because a destroyed child stays in place until the frame's end.
    if (engine::RectTransform* parent = lineParent.get())
        for (int i = 0; i < parent->childCount(); ++i)
            engine::Object::Destroy(parent->GetChild(i)->gameObject());
    lineRendererList.clear();
    touchPositionHistoryListList.clear();
    strokeCount = 0;
    touchRenderedCount = 0;
    SetClearButtonShown(false);
}

void FreeHandLine::OneStrokeClear()
{
    if (strokeCount <= 0)
        return;
    // The stroke's own object: destruction waits for the frame's end, so the last child may be one
    // already on its way out.
    if (!lineRendererList.empty()) {
        if (engine::LineRenderer* line = lineRendererList.back().get())
            engine::Object::Destroy(line->gameObject());
        lineRendererList.pop_back();
    }
    if (!touchPositionHistoryListList.empty())
        touchPositionHistoryListList.pop_back();
    --strokeCount;
    --touchRenderedCount;
}

engine::Vector3 FreeHandLine::TouchPoint(const engine::PointerEventData& eventData)
{
    const engine::Camera& camera = engine::Camera::main();
    // One unit beyond the near clip plane, since a point at depth 0 would not lie in the camera's
    // view.
    const engine::Vector3 world =
        camera.ScreenToWorldPoint({eventData.position.x, eventData.position.y, camera.nearClipPlane() + 1});
    return world;
}

void FreeHandLine::AddStrokeLine()
{
    engine::GameObject* stroke = engine::GameObject::Create("Line", lineParent.get());
    stroke->transform().SetLocalPosition({0, 0, -static_cast<float>(strokeCount)});
    auto* line = stroke->AddComponent<engine::LineRenderer>();
    line->SetSortingLayerName("UI");
    line->SetSortingOrder(LineSortingOrder);
    line->SetPositionCount(0);
    line->SetStartColor(lineColor);
    line->SetEndColor(lineColor);
    line->SetStartWidth(lineWidth);
    line->SetEndWidth(lineWidth);
    // The points are world x and y used as local positions, so strokes meet the pointer only while
    // lineParent adds no offset, turn or scale.
    line->SetUseWorldSpace(false);
    line->SetNumCornerVertices(0);
    line->SetNumCapVertices(LineCapVertices);
    lineRendererList.emplace_back(line);
}

bool FreeHandLine::CapturePoint(engine::Vector3 point, bool isRelease)
{
    // After a Clear in mid-stroke there is no list, and points are dropped until the next
    // touchBegin.
    if (touchPositionHistoryListList.empty())
        return false;
    if (!isRelease && SamePoint(point, prevPosition))
        return false;
    touchPositionHistoryListList.back().emplace_back(point.x, point.y);
    prevPosition = point;
    return true;
}

void FreeHandLine::addLineRendererPosition()
{
    const std::vector<engine::Vector2>& points = touchPositionHistoryListList.back();
    const std::size_t n = points.size();
    engine::Vector2 end = points[n - 1];
    if (n == 2) {
        end = Midpoint(points[0], points[1]);
    } else if (n > 2) {
        const engine::Vector2 start = prevDrawPosition;
        const engine::Vector2 control = points[n - 2];
        // Each curve runs between midpoints with the captured point as control, so neighbouring
        // curves join without a corner: (0, 0), (2, 0), (2, 2) give a curve from (1, 0) to (2, 1)
        // bent towards (2, 0).
        end = Midpoint(points[n - 2], points[n - 1]);
        const int k = static_cast<int>(BezierPointsPerUnit * engine::Vector2::Distance(start, end));
        for (int i = 1; i <= k; ++i) {
            // Skips both ends, as start is already drawn and end is appended below: k = 3 gives
            // 0.25, 0.5 and 0.75.
            const float t = static_cast<float>(i) / static_cast<float>(k + 1);
            const engine::Vector3 p = VectorUtility::GetBezierCurve(Flat(start), Flat(end), Flat(control), t);
            AppendLinePosition({p.x, p.y});
        }
    }
    AppendLinePosition(end);
    prevDrawPosition = end;
    ++touchRenderedCount;
}

void FreeHandLine::addLineRendererPositionEnd()
{
    const std::vector<engine::Vector2>& points = touchPositionHistoryListList.back();
    // Two points would otherwise end at their midpoint. In longer strokes, a release that repeats
    // the last point makes the midpoint that very point, so the curve reaches it.
    if (points.size() == 2)
        AppendLinePosition(points.back());
    else
        addLineRendererPosition();
    ++touchRenderedCount;
}

void FreeHandLine::AppendLinePosition(engine::Vector2 point)
{
    if (lineRendererList.empty())
        return;
    if (engine::LineRenderer* line = lineRendererList.back().get()) {
        const int index = line->positionCount();
        // The count grows first, so that index names an existing slot.
        line->SetPositionCount(index + 1);
        line->SetPosition(index, Flat(point));
    }
}

void FreeHandLine::SetLinesShown(bool shown)
{
    if (engine::RectTransform* parent = lineParent.get())
        parent->gameObject().SetActive(shown);
}

void FreeHandLine::SetClearButtonShown(bool shown)
{
    if (engine::Button* button = clearButton.get())
        button->gameObject().SetActive(shown);
}

} // namespace game
