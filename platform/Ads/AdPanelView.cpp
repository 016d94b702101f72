/*
 * Times an open ad panel and reports its closing once. Open records the start and fills in the
 * countdown at once, and Update refreshes it. Close empties the callback before calling it, so a
 * second Close does nothing.
 */
#include "Ads/AdPanelView.h"

#include "Core/GameObject.h"
#include "Text/Utf.h"
#include "Time/Time.h"

#include <cmath>
#include <string>
#include <utility>

namespace platform {

void AdPanelView::Open(AdFormat format, engine::Text* countdown, std::function<void(bool)> onClosed)
{
    format_ = format;
    openedAt_ = engine::Time::realtimeSinceStartup();
    countdown_ = countdown;
    onClosed_ = std::move(onClosed);
    Update();
}

bool AdPanelView::Watched() const
{
    // Formats other than Rewarded count as watched from the start.
    return format_ != AdFormat::Rewarded || engine::Time::realtimeSinceStartup() - openedAt_ >= kRewardSeconds;
}

void AdPanelView::Update()
{
    engine::Text* countdown = countdown_.get();
    if (!countdown || format_ != AdFormat::Rewarded)
        return;
    const float left = kRewardSeconds - (engine::Time::realtimeSinceStartup() - openedAt_);
    // Rounded up: 4.2 seconds left shows 5.
    countdown->SetText(left > 0 ? u"報酬まであと" + engine::ToUtf16(std::to_string(int(std::ceil(left)))) + u"秒"
                                : u"報酬を獲得しました");
}

void AdPanelView::Close()
{
    auto onClosed = std::exchange(onClosed_, nullptr);
    if (!onClosed)
        return;
    const bool watched = Watched();
    engine::Object::Destroy(gameObject());
    onClosed(watched);
}

} // namespace platform
