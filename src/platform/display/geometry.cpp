/*
 * Combines points, upright rectangles and affine maps. Rectangles are joined and cut by their
 * edges, maps are chained by `Matrix::then`, and empty rectangles have cases of their own.
 */
#include "platform/display/geometry.h"

#include <algorithm>
#include <cmath>

#include "platform/core/numbers.h"

namespace platform {
namespace {

Rect between(double left, double top, double right, double bottom) {
    return {left, top, right - left, bottom - top};
}

}  // namespace

double distance(Point a, Point b) {
    const Point way = a - b;
    return std::sqrt(way.x * way.x + way.y * way.y);
}

bool Rect::contains(Point point) const {
    return point.x >= x && point.x < right() && point.y >= y && point.y < bottom();
}

Rect Rect::intersection(const Rect& other) const {
    const Rect common =
        between(std::max(x, other.x), std::max(y, other.y), std::min(right(), other.right()),
                std::min(bottom(), other.bottom()));
    // Rectangles that lie apart would give a negative width or height here.
    return common.empty() ? Rect() : common;
}

Rect Rect::united(const Rect& other) const {
    // Lets a caller grow a union from `Rect()`, whose corner at (0, 0) must not count.
    if (empty() || other.empty()) {
        return other.empty() ? *this : other;
    }
    return between(std::min(x, other.x), std::min(y, other.y), std::max(right(), other.right()),
                   std::max(bottom(), other.bottom()));
}

Matrix Matrix::rotation(double radians) {
    const double cos = std::cos(radians);
    const double sin = std::sin(radians);
    return {cos, sin, -sin, cos, 0, 0};
}

Matrix Matrix::then(const Matrix& next) const {
    // The order matters: moving by 10 and then scaling by 2 gives `tx` 20, the reverse gives 10.
    const Point origin = next.apply(Point{tx, ty});
    return {a * next.a + b * next.c,
            a * next.b + b * next.d,
            c * next.a + d * next.c,
            c * next.b + d * next.d,
            origin.x,
            origin.y};
}

Matrix Matrix::inverted() const {
    const double determinant = a * d - b * c;
    // Not-a-number fails every comparison, so `Rect::contains` is false for a point mapped back
    // through a flat map.
    const double factor = determinant != 0 ? 1 / determinant : kNotANumber;
    const Matrix linear{d * factor, -b * factor, -c * factor, a * factor, 0, 0};
    return translation(-tx, -ty).then(linear);
}

Point Matrix::apply(Point point) const {
    return {a * point.x + c * point.y + tx, b * point.x + d * point.y + ty};
}

Rect Matrix::apply(const Rect& rect) const {
    const Point corner = apply(Point{rect.x, rect.y});
    const Point across{a * rect.width, b * rect.width};
    const Point down{c * rect.height, d * rect.height};
    // Only the negative parts of the mapped sides move the corner. A 10 by 20 rectangle at the
    // origin, turned by 90 degrees, has sides (0, 10) and (-20, 0) and becomes x -20, y 0, width
    // 20, height 10.
    return {corner.x + std::min(across.x, 0.0) + std::min(down.x, 0.0),
            corner.y + std::min(across.y, 0.0) + std::min(down.y, 0.0),
            std::abs(across.x) + std::abs(down.x), std::abs(across.y) + std::abs(down.y)};
}

double Matrix::scale() const {
    return std::sqrt(std::max(a * a + b * b, c * c + d * d));
}

}  // namespace platform
