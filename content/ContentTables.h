#pragma once
// The authored number tables under content/data, read at start-up.
#include <string>

namespace content {

// The text of the table file `name` (for example "camera.json"); false, with one log line,
// when it cannot be read.
bool ReadContentTable(const std::string& name, std::string& text);
// The whole text of the file at `path`; false, without a word, when it cannot be read.
bool ReadTableFile(const std::string& path, std::string& text);

}  // namespace content
