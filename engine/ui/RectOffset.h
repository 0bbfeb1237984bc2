#pragma once
// Margins inside a rectangle, in its units: a layout group's padding.
namespace engine {

struct RectOffset {
    float left = 0, right = 0, top = 0, bottom = 0;

    float Horizontal() const { return left + right; }
    float Vertical() const { return top + bottom; }
};

}  // namespace engine
