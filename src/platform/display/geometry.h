#pragma once

#include <numbers>

namespace platform {

inline constexpr double kRadiansPerDegree = std::numbers::pi / 180;

struct Point {
    double x = 0;
    double y = 0;

    bool operator==(const Point&) const = default;
    Point operator+(Point other) const { return {x + other.x, y + other.y}; }
    Point operator-(Point other) const { return {x - other.x, y - other.y}; }
};

double distance(Point a, Point b);

struct Rect {
    double x = 0;
    double y = 0;
    double width = 0;
    double height = 0;

    bool operator==(const Rect&) const = default;
    double right() const { return x + width; }
    double bottom() const { return y + height; }
    Point center() const { return {x + width / 2, y + height / 2}; }
    bool empty() const { return !(width > 0 && height > 0); }
    /// The right and bottom edges lie outside.
    bool contains(Point point) const;
    /// The common area; an empty rectangle when there is none.
    Rect intersection(const Rect& other) const;
    /// The smallest rectangle around both. An empty one adds nothing.
    Rect united(const Rect& other) const;
};

/// An affine map: x' = a x + c y + tx, y' = b x + d y + ty.
struct Matrix {
    double a = 1;
    double b = 0;
    double c = 0;
    double d = 1;
    double tx = 0;
    double ty = 0;

    static Matrix translation(double x, double y) { return {1, 0, 0, 1, x, y}; }
    static Matrix scaling(double x, double y) { return {x, 0, 0, y, 0, 0}; }
    static Matrix rotation(double radians);

    bool operator==(const Matrix&) const = default;
    /// This map followed by `next`.
    Matrix then(const Matrix& next) const;
    /// A map that flattens the plane has no inverse; the result then maps everything to
    /// not-a-number.
    Matrix inverted() const;
    Point apply(Point point) const;
    /// The upright rectangle around the mapped one.
    Rect apply(const Rect& rect) const;
    /// The larger of the factors by which it stretches the two axes.
    double scale() const;
};

}  // namespace platform
