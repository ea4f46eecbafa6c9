#pragma once
// A loaded sound by name. Clips are made by AudioDevice::LoadClip and shared (shared_ptr) between the
// device's cache and every source that plays them. A clip of the null back end carries no samples but
// knows its length, so sources can keep time without an output device.

#include <memory>
#include <string>

namespace engine {

class AudioDevice;
class AudioSource;

class AudioClip {
    struct Key {};  // only the device makes clips

public:
    AudioClip(Key, std::string name, float lengthSeconds, std::shared_ptr<void> sample);

    // The name it was loaded by: the file name in the sounds folder without its extension.
    const std::string& name() const { return name_; }
    // Playing time in seconds (0 when unknown).
    float length() const { return length_; }
    // True while the clip holds decoded samples for the open output device.
    bool hasSamples() const { return sample_ != nullptr; }

private:
    friend class AudioDevice;
    friend class AudioSource;

    std::string name_;
    float length_ = 0.0f;
    std::shared_ptr<void> sample_;  // the mixer's chunk, freed with the clip or when the device closes
};

}  // namespace engine
