#pragma once
// A log of what the sources of one audio device do: which clip started, paused, resumed or stopped
// on which source, when, at what volume and whether it loops. Tests install one to check the rules
// of whoever plays sounds (AudioDevice::Settings::recorder, or SetRecorder); it works the same on
// the null back end as with an open device.
//
// An entry is added when a source's state really changes: Play (the clip starts from its
// beginning), Resume (a paused source goes on), Pause, Stop (a playing or paused source stops; a
// call on a stopped source adds nothing), and Volume (SetVolume changed the value). A clip that
// ends by itself adds nothing. Entries are kept in the order they happened until Clear().
//
// Main thread only.

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

class AudioRecorder {
public:
    enum class Action { Play, Resume, Pause, Stop, Volume };

    struct Entry {
        std::uint64_t frame = 0;  // Time::frameCount() when it happened
        double time = 0.0;        // the device clock, seconds
        Action action = Action::Play;
        int source = 0;    // AudioSource::number() of the source
        std::string clip;  // the source's clip name; empty when it has none
        float volume = 0.0f;
        bool loop = false;  // for Play and Resume: whether the clip loops
    };

    const std::vector<Entry>& entries() const { return entries_; }
    // The entries of one action in order, only those of `clip` when it is not empty.
    std::vector<Entry> Of(Action action, std::string_view clip = {}) const;
    // The clip names of the Play entries, in order.
    std::vector<std::string> PlayedClips() const;
    void Clear() { entries_.clear(); }

    void Add(Entry entry) { entries_.push_back(std::move(entry)); }

private:
    std::vector<Entry> entries_;
};

// "play", "resume", "pause", "stop", "volume".
const char* AudioActionName(AudioRecorder::Action action);

}  // namespace engine
