#pragma once

#include "InkFrame.h"
#include "KanaShape.h"

#include <cstdint>
#include <random>

namespace kana_model {

// Writes shapes as a hand with a mouse would: the whole character slanted, stretched and turned a
// little, each stroke shifted, lengthened or shortened and bowed, the pen's points jittered and
// sampled at an uneven pace. Two hands differ in how they distort, so that samples of one can check
// a model trained on the other. The same seed gives the same samples on every machine.
class HandWriter final {
public:
    enum class Hand { Training, Check };

    HandWriter(Hand hand, std::uint32_t seed) : hand_(hand), random_(seed) {}

    // The shape written in a pad of the given size, in pad coordinates.
    std::vector<platform::InkFrame::Stroke> Write(const KanaShape& shape, int padWidth, int padHeight);

    // The smooth path through a stroke's corners.
    static Path Smoothed(const Path& corners);

private:
    double Uniform(double low, double high);
    Path Distorted(const Path& corners);
    platform::InkFrame::Stroke Sampled(const Path& path);

    Hand hand_;
    std::mt19937 random_;
};

} // namespace kana_model
