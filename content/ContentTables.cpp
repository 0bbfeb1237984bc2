#include "content/ContentTables.h"

#include <fstream>
#include <sstream>

#include "engine/log/Log.h"

namespace content {

bool ReadTableFile(const std::string& path, std::string& text) {
    std::ifstream file(path, std::ios::binary);
    if (!file) return false;
    std::ostringstream content;
    content << file.rdbuf();
    if (file.bad()) return false;
    text = content.str();
    return true;
}

bool ReadContentTable(const std::string& name, std::string& text) {
    const std::string path = std::string(VELKARON_CONTENT_DIR) + "/" + name;
    if (ReadTableFile(path, text)) return true;
    engine::Log::Warning("content table " + path + " cannot be read; its values keep their defaults");
    return false;
}

}  // namespace content
