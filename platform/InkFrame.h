#pragma once

#include <vector>

namespace platform {

// The ink of one handwritten character: its strokes in pad coordinates (x from the pad's left edge,
// y from its top edge, downwards). The recogniser's models see the ink fitted into a square box, so
// the pad's shape and the character's size and place in it do not change what they read; the size
// and place are kept apart, to tell a small kana from its large form.
class InkFrame final {
public:
    struct Point {
        int x = 0;
        int y = 0;
    };
    using Stroke = std::vector<Point>;

    InkFrame(std::vector<Stroke> strokes, int padWidth, int padHeight);

    const std::vector<Stroke>& Strokes() const { return strokes_; }

    // The strokes scaled, with their aspect kept, so that the ink's longer side spans the box's middle
    // kFill and the ink is centred in a box of the given side: the ink's size is lost.
    std::vector<Stroke> Fitted(int side) const;
    // The strokes scaled so that the pad's shorter side spans the box, which lies over the pad's
    // middle across that side and over the ink's middle along a longer one: the ink keeps its size
    // and place against the pad, whatever the pad's shape.
    std::vector<Stroke> InPadBox(int side) const;

    // Whether the ink is written as a small kana is: small against the pad and low in it.
    bool LooksSmall() const;

    static constexpr double kFill = 0.9;
    // The side of the box the models are trained and asked in.
    static constexpr int kBoxSide = 300;

private:
    struct Middle {
        double x, y;
    };
    std::vector<Stroke> Scaled(int side, double scale, Middle middle) const;

    std::vector<Stroke> strokes_;
    int padWidth_;
    int padHeight_;
    int left_ = 0, top_ = 0, right_ = 0, bottom_ = 0;
};

} // namespace platform
