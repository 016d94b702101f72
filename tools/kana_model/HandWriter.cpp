/*
 * Turns the corner points of a kana's strokes into ink points like those a hand leaves on a pad.
 * Write drives it: each stroke is distorted and smoothed in box units, then placed on the pad,
 * then sampled in pad pixels. The hand_ setting picks the ranges of variation. All draws come from
 * random_ in turn, so adding, dropping or reordering one changes what follows for the same engine
 * state.
 */
#include "HandWriter.h"

#include <algorithm>
#include <cmath>

namespace kana_model {
namespace {

Pt Lerp(Pt a, Pt b, double t) { return {a.x + (b.x - a.x) * t, a.y + (b.y - a.y) * t}; }

double Distance(Pt a, Pt b) { return std::hypot(b.x - a.x, b.y - a.y); }

// Catmull-Rom through p1 and p2.
Pt Spline(Pt p0, Pt p1, Pt p2, Pt p3, double t)
{
    // At t = 0 this gives b and at t = 1 it gives c, so neighbouring segments meet at the corners.
    const auto axis = [t](double a, double b, double c, double d) {
        return 0.5 * (2 * b + (c - a) * t + (2 * a - 5 * b + 4 * c - d) * t * t + (3 * b - a - 3 * c + d) * t * t * t);
    };
    return {axis(p0.x, p1.x, p2.x, p3.x), axis(p0.y, p1.y, p2.y, p3.y)};
}

} // namespace

// Uniform in [low, high) from the engine's raw output, the same on every standard library.
double HandWriter::Uniform(double low, double high)
{
    // The divisor is 2^32, so the range holds for an engine with 32-bit output.
    return low + (high - low) * (static_cast<double>(random_()) / 4294967296.0);
}

// Needs at least one corner, since the bow reads front and back.
Path HandWriter::Distorted(const Path& corners)
{
    const bool training = hand_ == Hand::Training;
    Path path = corners;
    if (path.size() >= 2) {
        // Longer or shorter at either end.
        const double reach = training ? 0.12 : 0.08;
        const Pt first = path[0], second = path[1];
        // A negative fraction extends the stroke past its end and a positive one cuts it: with a
        // reach of 0.12 and a segment of 50 units, up to 6 units either way.
        path.front() = Lerp(first, second, Uniform(-reach, reach));
        const Pt last = path.back(), before = path[path.size() - 2];
        path.back() = Lerp(last, before, Uniform(-reach, reach));
    }
    const double shift = training ? 3 : 4;
    const Pt offset {Uniform(-shift, shift), Uniform(-shift, shift)};
    const double jitter = training ? 2.5 : 1.5;
    for (Pt& p : path)
        p = {p.x + offset.x + Uniform(-jitter, jitter), p.y + offset.y + Uniform(-jitter, jitter)};
    // A bow across the stroke's chord, largest in its middle.
    const Pt from = path.front(), to = path.back();
    // A stroke of two corners has no inner point to lift, so it gets a middle one.
    if (path.size() == 2)
        path.insert(path.begin() + 1, Lerp(from, to, 0.5));
    // At least 1, because a closed stroke, whose ends meet, would divide by zero below.
    const double chord = std::max(Distance(from, to), 1.0);
    const double bow = Uniform(-1, 1) * (training ? 0.08 : 0.05) * chord;
    for (std::size_t i = 1; i + 1 < path.size(); ++i) {
        const double t = static_cast<double>(i) / static_cast<double>(path.size() - 1);
        const double lift = bow * std::sin(M_PI * t);
        // Moves the point at right angles to the chord; with three points the middle one has t =
        // 0.5 and takes the full bow, and the ends stay put.
        path[i] = {path[i].x - (to.y - from.y) / chord * lift, path[i].y + (to.x - from.x) / chord * lift};
    }
    return path;
}

Path HandWriter::Smoothed(const Path& corners)
{
    if (corners.size() < 3)
        return corners;
    Path smooth;
    for (std::size_t i = 0; i + 1 < corners.size(); ++i) {
        const Pt p0 = corners[i == 0 ? 0 : i - 1], p1 = corners[i], p2 = corners[i + 1];
        const Pt p3 = corners[std::min(i + 2, corners.size() - 1)];
        const int steps = std::max(2, static_cast<int>(Distance(p1, p2) / 2));
        // Stops short of p2, which the next segment emits as its start; the last corner is added
        // after the loop.
        for (int k = 0; k < steps; ++k)
            smooth.push_back(Spline(p0, p1, p2, p3, static_cast<double>(k) / steps));
    }
    smooth.push_back(corners.back());
    return smooth;
}

// Points along the path every few pixels, the spacing uneven as a mouse reports them.
platform::InkFrame::Stroke HandWriter::Sampled(const Path& path)
{
    const bool training = hand_ == Hand::Training;
    double length = 0;
    for (std::size_t i = 1; i < path.size(); ++i)
        length += Distance(path[i - 1], path[i]);
    const double pace = training ? Uniform(4, 10) : Uniform(3, 12);
    platform::InkFrame::Stroke stroke;
    const auto emit = [&](Pt p) {
        const platform::InkFrame::Point point {static_cast<int>(std::lround(p.x)), static_cast<int>(std::lround(p.y))};
        if (stroke.empty() || stroke.back().x != point.x || stroke.back().y != point.y)
            stroke.push_back(point);
    };
    emit(path.front());
    double walked = 0, next = pace;
    for (std::size_t i = 1; i < path.size(); ++i) {
        const double step = Distance(path[i - 1], path[i]);
        // One segment can yield several points or none. With walked 10, step 8 and next 13, the
        // point lies 3/8 along; the step > 0 test keeps a zero-length segment out of that
        // division.
        while (step > 0 && next <= walked + step) {
            emit(Lerp(path[i - 1], path[i], (next - walked) / step));
            // The check hand slows down at the ends of a stroke.
            const double t = length > 0 ? next / length : 0;
            // For the check hand the gap runs from 0.4 of the pace at the ends to 1.4 in the
            // middle, so a pace of 5 gives 2 to 7 pixels.
            next += training ? pace * Uniform(0.7, 1.3) : pace * (0.4 + std::sin(M_PI * std::clamp(t, 0.0, 1.0)));
        }
        walked += step;
    }
    emit(path.back());
    return stroke;
}

std::vector<platform::InkFrame::Stroke> HandWriter::Write(const KanaShape& shape, int padWidth, int padHeight)
{
    const bool training = hand_ == Hand::Training;
    const double side = std::min(padWidth, padHeight) * Uniform(0.8, 1.05);
    const Pt centre {padWidth / 2.0 + Uniform(-0.08, 0.08) * padWidth, padHeight / 2.0 + Uniform(-0.08, 0.08) * padHeight};
    const double slant = training ? Uniform(-0.2, 0.2) : 0;
    const double aspect = training ? Uniform(0.82, 1.18) : 1;
    const double turn = training ? Uniform(-0.06, 0.06) : Uniform(-0.15, 0.15);
    // The training factors multiply to 1, so that stretch keeps the area.
    const double sx = training ? aspect : Uniform(0.85, 1.1), sy = training ? 1 / aspect : Uniform(0.85, 1.1);
    const double wave = training ? 0 : Uniform(0, 4), length = Uniform(60, 140), phase = Uniform(0, 2 * M_PI);
    // The values it captures are drawn once per call of Write, so the strokes share one transform
    // and keep their layout.
    const auto place = [&](Pt p) {
        // Box units about the box's middle, then warped, slanted, stretched and turned.
        double x = p.x - 50 + wave * std::sin(2 * M_PI * p.y / length + phase);
        double y = p.y - 50 + wave * std::sin(2 * M_PI * p.x / length - phase);
        x = (x + slant * y) * sx;
        y *= sy;
        const double u = x * std::cos(turn) - y * std::sin(turn), v = x * std::sin(turn) + y * std::cos(turn);
        return Pt {centre.x + u * side / 100, centre.y + v * side / 100};
    };
    std::vector<platform::InkFrame::Stroke> strokes;
    for (const Path& corners : shape.strokes) {
        Path path = Smoothed(Distorted(corners));
        for (Pt& p : path)
            p = place(p);
        strokes.push_back(Sampled(path));
    }
    return strokes;
}

} // namespace kana_model
