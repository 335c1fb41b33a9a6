/*
 * Keeps colour stops in order and turns them into a table that can be indexed by position.
 * Changing the stops only sets a flag; the next getLookup picks a length, fills the table and
 * clears the flag, so a run of addStop calls costs one rebuild.
 */
#include "vanta/canvas/gradient.h"

#include <algorithm>
#include <cstdlib>

namespace vanta {
namespace {

constexpr int shortestTable = 32;
constexpr int longestTable = 1024;

/// Stops closer than this are a hard step, which needs no entries of its own.
constexpr float hardStepWidth = 0.0005f;

int largestChannelDifference(RGBA p, RGBA q) {
    return std::max({std::abs(p.r - q.r), std::abs(p.g - q.g), std::abs(p.b - q.b), std::abs(p.a - q.a)});
}

RGBA mix(RGBA from, RGBA to, float t) {
    const auto channel = [t](float start, float end) {
        return std::uint8_t(end * t + start * (1 - t) + 0.5f);
    };
    return {channel(from.r, to.r), channel(from.g, to.g), channel(from.b, to.b), channel(from.a, to.a)};
}

} // namespace

void Gradient::addStop(float position, RGBA color) {
    position = position > 0 ? std::min(position, 1.0f) : 0.0f; // NaN too becomes 0.
    // The search ends behind any stops at the same position, so a new one goes after them.
    const Stop* next = std::ranges::upper_bound(stops_, position, {}, &Stop::position);
    stops_.insert(next - stops_.begin(), {color, position});
    changed_ = true;
}

void Gradient::reset() {
    stops_.clear();
    changed_ = true;
}

bool Gradient::isOpaque() const {
    return std::ranges::all_of(stops_, [](const Stop& stop) { return stop.color.a == 255; });
}

std::span<const RGBA> Gradient::getLookup() {
    if (changed_)
        initLookup();
    return lookup_.span();
}

int Gradient::neededLength() const {
    int length = shortestTable;
    for (std::size_t i = 1; i < stops_.size(); ++i) {
        const float width = stops_[i].position - stops_[i - 1].position;
        if (width >= hardStepWidth) {
            const int levels = largestChannelDifference(stops_[i - 1].color, stops_[i].color);
            // Aims at one entry per colour level: a change of 255 over a width of 0.25 asks for
            // 1020 entries, and over 0.1 for 2550, which the cap cuts to 1024.
            length = std::max(length, int(float(levels) / width));
        }
    }
    return std::min(length, longestTable);
}

void Gradient::initLookup() {
    const int length = neededLength();
    lookup_.resize(length);
    changed_ = false;

    // Starting from the first stop's own colour makes the entries before it flat. Without stops
    // the whole table is RGBA{}.
    RGBA previous = stops_.empty() ? RGBA{} : stops_[0].color;
    int begin = 0;
    for (const Stop& stop : stops_) {
        const int end = int(stop.position * float(length));
        // Stops that fall on the same entry give an empty loop, so the division by end - begin
        // never sees zero.
        for (int i = begin; i < end; ++i)
            lookup_[i] = mix(previous, stop.color, float(i - begin) / float(end - begin));
        previous = stop.color;
        begin = end;
    }
    std::fill(lookup_.begin() + begin, lookup_.end(), previous);
}

} // namespace vanta
