#pragma once
// The authored number tables under content/data, read at start-up.
#include <string>

namespace content {

// The text of the table file `name` (for example "camera.json"); false, with one log line,
// when it cannot be read.
bool ReadContentTable(const std::string& name, std::string& text);

}  // namespace content
