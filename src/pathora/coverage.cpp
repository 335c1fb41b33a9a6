#include "pathora/coverage.h"

#include "vanta/core/tim_sort.h"

namespace pathora {
namespace {

/// An edge that extends less than this along an axis counts as parallel to the other.
constexpr float negligible = 2e-5f;

bool isFinite(xy point) {
    return std::isfinite(point.x) && std::isfinite(point.y);
}

} // namespace

int comparePixelRuns(pixel_run a, pixel_run b) {
    if (a.y != b.y)
        return a.y - b.y;
    if (a.x != b.x)
        return a.x - b.x;
    return int(std::abs(a.delta) > std::abs(b.delta)) - int(std::abs(a.delta) < std::abs(b.delta));
}

std::span<const pixel_run> CoverageScanner::lines_to_runs(const line_path& lines, xy offset, int width,
                                                          int height) {
    runs_.clear();
    if (width > largestSide || height > largestSide)
        return {};
    const xy size{float(width), float(height)};
    const auto inside = [&](xy p) {
        return xy{std::clamp(p.x, 0.0f, size.x), std::clamp(p.y, 0.0f, size.y)};
    };

    const xy* vertex = lines.points.data();
    for (const subpath_info& subpath : lines.subpaths) {
        polygon_.clear();
        for (std::size_t i = 0; i < subpath.count; ++i)
            polygon_.pushBack(*vertex++ + offset);
        clipPolygon({1, 0}, 0);
        clipPolygon({0, 1}, 0);
        clipPolygon({-1, 0}, size.x);
        clipPolygon({0, -1}, size.y);
        for (std::size_t i = 0; i < polygon_.size(); ++i)
            add_runs(inside(i == 0 ? polygon_.back() : polygon_[i - 1]), inside(polygon_[i]));
    }
    sortAndMerge();
    return runs_;
}

/// Keeps the side to which the normal points.
void CoverageScanner::clipPolygon(xy normal, float place) {
    const std::size_t count = polygon_.size();
    for (std::size_t i = 0; i < count; ++i) {
        const xy from = polygon_[(i == 0 ? count : i) - 1];
        const xy to = polygon_[i];
        const float fromSide = dot(from, normal) + place;
        const float toSide = dot(to, normal) + place;
        if (fromSide * toSide < 0)
            polygon_.pushBack(lerp(from, to, fromSide / (fromSide - toSide)));
        if (toSide >= 0)
            polygon_.pushBack(to);
    }
    if (std::ranges::all_of(polygon_, isFinite))
        polygon_.erase(0, count);
    else
        polygon_.clear();
}

/// Follows the edge from left to right through the pixels that it crosses. In each it spans a strip of
/// some height; the part of that strip left of the edge takes effect only in the next pixel.
void CoverageScanner::add_runs(xy from, xy to) {
    if (std::abs(to.y - from.y) < negligible)
        return;
    const float sign = to.y > from.y ? 1.0f : -1.0f;
    if (from.x > to.x)
        std::swap(from, to);
    const float yStep = to.y > from.y ? 1.0f : -1.0f;
    const xy extent = to - from;

    const auto atColumn = [&](float x) {
        return extent.x < negligible ? to : xy{x, from.y + (x - from.x) * (extent.y / extent.x)};
    };
    const auto atRow = [&](float y) {
        return (y - to.y) * yStep >= 0 ? to : xy{from.x + (y - from.y) * (extent.x / extent.y), y};
    };

    xy now = from;
    xy pixel{std::floor(from.x), std::floor(from.y)};
    float carry = 0;
    const auto advance = [&](xy next) {
        const float strip = std::clamp((next.y - now.y) * yStep, 0.0f, 1.0f);
        const float area = ((now.x + next.x) / 2 - pixel.x) * strip;
        runs_.pushBack({std::uint16_t(pixel.x), std::uint16_t(pixel.y), (carry + strip - area) * sign});
        carry = area;
        now = next;
    };
    for (; now.y != to.y; pixel.y += yStep) {
        const xy rowExit = atRow(yStep > 0 ? pixel.y + 1 : pixel.y);
        for (xy next; (next = atColumn(pixel.x + 1)).x < std::min(rowExit.x, to.x); pixel.x += 1)
            advance(next);
        advance(rowExit);
        runs_.pushBack({std::uint16_t(pixel.x + 1), std::uint16_t(pixel.y), std::exchange(carry, 0) * sign});
    }
}

void CoverageScanner::sortAndMerge() {
    vanta::timSort(runs_, sortScratch_, comparePixelRuns);
    std::size_t kept = 0;
    for (const pixel_run run : runs_) {
        if (kept > 0 && runs_[kept - 1].x == run.x && runs_[kept - 1].y == run.y)
            runs_[kept - 1].delta += run.delta;
        else if (run.delta != 0)
            runs_[kept++] = run;
    }
    runs_.resize(kept);
}

} // namespace pathora
