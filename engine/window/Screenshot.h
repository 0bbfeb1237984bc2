#pragma once
// Reads what the window's back buffer holds and writes it as a PNG file. The pixel buffer
// is kept between shots, so saving frame after frame allocates only when the size changes.
#include <string>
#include <vector>

namespace engine {

class Screenshot {
public:
    // False (logged) when the file cannot be written.
    bool Save(const std::string& file, int width, int height);

private:
    std::vector<unsigned char> pixels;
    std::vector<unsigned char> flipped;
    std::vector<unsigned char> encoded;
};

}  // namespace engine
