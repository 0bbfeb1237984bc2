#pragma once
// Where content sits in a rectangle: a text's alignment, a layout group's child alignment.
// Row-major from the top-left, so the column is value % 3 and the row (from the top) value / 3.
namespace engine {

enum class TextAnchor {
    UpperLeft,
    UpperCenter,
    UpperRight,
    MiddleLeft,
    MiddleCenter,
    MiddleRight,
    LowerLeft,
    LowerCenter,
    LowerRight,
};

}  // namespace engine
