/*
 * Answers queries on the log of audio actions by scanning it from oldest to newest and leaving it
 * unchanged, so results keep the order in which things happened.
 */
#include "engine/audio/AudioRecorder.hpp"

namespace engine {

// The matching entries are copied, so the result stays valid after Clear() or further Add() calls.
std::vector<AudioRecorder::Entry> AudioRecorder::Of(Action action, std::string_view clip) const {
    std::vector<Entry> found;
    for (const Entry& entry : entries_)
        if (entry.action == action && (clip.empty() || entry.clip == clip)) found.push_back(entry);
    return found;
}

std::vector<std::string> AudioRecorder::PlayedClips() const {
    std::vector<std::string> names;
    for (const Entry& entry : entries_)
        if (entry.action == Action::Play) names.push_back(entry.clip);
    return names;
}

const char* AudioActionName(AudioRecorder::Action action) {
    switch (action) {
        case AudioRecorder::Action::Play:
            return "play";
        case AudioRecorder::Action::Resume:
            return "resume";
        case AudioRecorder::Action::Pause:
            return "pause";
        case AudioRecorder::Action::Stop:
            return "stop";
        case AudioRecorder::Action::Volume:
            return "volume";
    }
    // Reached only for a value outside the enumerators, such as one cast from an integer.
    return "?";
}

}  // namespace engine
