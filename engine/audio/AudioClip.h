#pragma once
// An authored sound: a name and a length. Headless there are no samples; the length is what
// decides when a non-looping play ends. Clips are shared by every source that plays them.
#include <memory>
#include <string>

namespace engine {

class AudioClip {
public:
    AudioClip(std::string clipName, float lengthSeconds) : name(std::move(clipName)), length(lengthSeconds) {}
    static std::shared_ptr<AudioClip> Create(std::string clipName, float lengthSeconds) {
        return std::make_shared<AudioClip>(std::move(clipName), lengthSeconds);
    }

    std::string name;
    float length = 0.0f;  // seconds
};

using AudioClipRef = std::shared_ptr<AudioClip>;

}  // namespace engine
