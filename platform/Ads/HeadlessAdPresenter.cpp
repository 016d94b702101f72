/*
 * Records the banner size and panel format in place of drawing them, and holds the close callback
 * until ClosePanel runs it.
 */
#include "Ads/HeadlessAdPresenter.h"

#include <utility>

namespace platform {

void HeadlessAdPresenter::ShowBanner(const std::string&, AdPosition, AdSize size) { banner_ = size; }

void HeadlessAdPresenter::HideBanner() { banner_.reset(); }

void HeadlessAdPresenter::ShowPanel(AdFormat format, const std::string&, std::function<void(bool)> onClosed)
{
    panel_ = format;
    onClosed_ = std::move(onClosed);
}

bool HeadlessAdPresenter::ClosePanel(bool watched)
{
    if (!panel_) {
        return false;
    }
    panel_.reset();
    // Taken out before the call, so a callback that opens another panel keeps its new state.
    auto onClosed = std::exchange(onClosed_, nullptr);
    if (onClosed)
        onClosed(watched);
    return true;
}

} // namespace platform
