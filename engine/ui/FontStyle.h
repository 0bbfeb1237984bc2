#pragma once
// A text's face.
namespace engine {

enum class FontStyle { Normal, Bold, Italic, BoldItalic };

}  // namespace engine
