#include "content/ContentTables.h"

#include <fstream>
#include <sstream>

#include "engine/log/Log.h"

namespace content {

bool ReadContentTable(const std::string& name, std::string& text) {
    const std::string path = std::string(VELKARON_CONTENT_DIR) + "/" + name;
    std::ifstream file(path, std::ios::binary);
    if (!file) {
        engine::Log::Warning("content table " + path + " cannot be read; its values keep their defaults");
        return false;
    }
    std::ostringstream content;
    content << file.rdbuf();
    text = content.str();
    return true;
}

}  // namespace content
