/*
 * Measures the bounding box of one character's strokes once, at construction, and derives
 * everything else from it. Fitted and InPadBox each choose only a scale and a middle point, and
 * Scaled applies them to the points. LooksSmall works on the unscaled bounds, because Fitted
 * discards the size it needs.
 */
#include "InkFrame.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace platform {
namespace {

// A small kana spans at most this share of the pad's shorter side ...
constexpr double kSmallExtent = 0.6;
// ... and its middle lies below this share of the pad's height.
constexpr double kSmallMiddle = 0.5;

} // namespace

// Pad sides are raised to at least 1, so InPadBox can divide by the shorter one.
InkFrame::InkFrame(std::vector<Stroke> strokes, int padWidth, int padHeight) :
    strokes_(std::move(strokes)), padWidth_(std::max(padWidth, 1)), padHeight_(std::max(padHeight, 1))
{
    // The bounds start inverted, so without a point left stays greater than right and the members
    // keep their zeros.
    int left = std::numeric_limits<int>::max(), top = left;
    int right = std::numeric_limits<int>::min(), bottom = right;
    for (const Stroke& stroke : strokes_) {
        for (const Point& p : stroke) {
            left = std::min(left, p.x);
            right = std::max(right, p.x);
            top = std::min(top, p.y);
            bottom = std::max(bottom, p.y);
        }
    }
    if (left <= right) {
        left_ = left, top_ = top, right_ = right, bottom_ = bottom;
    }
}

std::vector<InkFrame::Stroke> InkFrame::Fitted(int side) const
{
    // The 1 keeps a single dot from dividing by zero. Ink 100 wide and 60 high in a box of 300
    // gets scale 300 * 0.9 / 100 = 2.7 and spans 270.
    const double extent = std::max({right_ - left_, bottom_ - top_, 1});
    return Scaled(side, side * kFill / extent, {(left_ + right_) / 2.0, (top_ + bottom_) / 2.0});
}

// Across the pad's shorter side the box is the pad's; along a longer side it follows the ink.
std::vector<InkFrame::Stroke> InkFrame::InPadBox(int side) const
{
    // On a 600 x 300 pad x is centred on the ink and y on 150; a square pad uses its own middle
    // both ways.
    const Middle middle {padWidth_ > padHeight_ ? (left_ + right_) / 2.0 : padWidth_ / 2.0,
        padHeight_ > padWidth_ ? (top_ + bottom_) / 2.0 : padHeight_ / 2.0};
    return Scaled(side, static_cast<double>(side) / std::min(padWidth_, padHeight_), middle);
}

// Moves the given middle to the box's centre. Strokes keep their number and order, and points are
// not clamped to the box.
std::vector<InkFrame::Stroke> InkFrame::Scaled(int side, double scale, Middle middle) const
{
    const double middleX = middle.x, middleY = middle.y;
    std::vector<Stroke> fitted;
    fitted.reserve(strokes_.size());
    for (const Stroke& stroke : strokes_) {
        Stroke& out = fitted.emplace_back();
        out.reserve(stroke.size());
        for (const Point& p : stroke) {
            out.push_back({static_cast<int>(std::lround(side / 2.0 + (p.x - middleX) * scale)),
                static_cast<int>(std::lround(side / 2.0 + (p.y - middleY) * scale))});
        }
    }
    return fitted;
}

// On a 300 x 300 pad, ink 150 across with its middle at y = 200 passes (150 <= 180, 200 >= 150).
// Without ink the middle is 0, so the answer is false.
bool InkFrame::LooksSmall() const
{
    const double shorterSide = std::min(padWidth_, padHeight_);
    const double extent = std::max(right_ - left_, bottom_ - top_);
    const double middleY = (top_ + bottom_) / 2.0;
    return extent <= kSmallExtent * shorterSide && middleY >= kSmallMiddle * padHeight_;
}

} // namespace platform
