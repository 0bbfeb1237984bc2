#pragma once
// Kinds of outfit; the values are part of saved keys.
namespace game {

enum class CustomizationType { ATTACH = 0, FACE = 1, COLOR = 2 };

}  // namespace game
