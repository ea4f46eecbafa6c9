/*
 * Stores the name, length and sample handle it is given; the handle may be null.
 */
#include "engine/audio/AudioClip.hpp"

#include <utility>

namespace engine {

AudioClip::AudioClip(Key, std::string name, float lengthSeconds, std::shared_ptr<void> sample)
    : name_(std::move(name)), length_(lengthSeconds), sample_(std::move(sample)) {}

}  // namespace engine
