#pragma once
// An operation that completes in a later frame (a scene load, a web request, a remote fetch).
//
// The producer holds a shared_ptr, updates `progress` and calls Complete() once, on the main thread,
// during a frame. A step routine may `co_await` a shared_ptr<AsyncOperation> (or a subclass); it
// resumes in the routine pass of the first frame that finds the operation done, never in the frame
// it started waiting. Completed listeners run inside Complete(), in the order they were added.

#include <memory>

#include "engine/core/Event.hpp"

namespace engine {

class AsyncOperation {
public:
    virtual ~AsyncOperation() = default;

    bool isDone() const { return done_; }
    float progress() const { return progress_; }
    void SetProgress(float value) { progress_ = value; }

    // Marks the operation done (progress 1) and raises `completed`. Later calls do nothing.
    void Complete() {
        if (done_) return;
        done_ = true;
        progress_ = 1.0f;
        completed.Invoke(*this);
    }

    Event<AsyncOperation&> completed;

private:
    bool done_ = false;
    float progress_ = 0.0f;
};

}  // namespace engine
