/*
 * Queues the outcome of each request and hands it out in the next Poll(), so the caller holds the
 * operation before it finishes. A launch needs the finished, successful operation of an earlier
 * request, so a Poll() must come between the two.
 */
#include "engine/services/DesktopInAppReview.hpp"

#include "engine/core/Log.hpp"
#include "engine/services/ServiceSupport.hpp"

namespace engine {

std::shared_ptr<ReviewOperation> DesktopInAppReview::RequestReviewFlow() {
    Debug::Log("in-app review: review requested");
    auto operation = std::make_shared<ReviewOperation>();
    pending_.push_back({operation, true, {}});
    return operation;
}

std::shared_ptr<ReviewOperation> DesktopInAppReview::LaunchReviewFlow(
    const std::shared_ptr<ReviewOperation>& ticket) {
    auto operation = std::make_shared<ReviewOperation>();
    if (!ticket || !ticket->isDone() || !ticket->succeeded()) {
        Debug::LogWarning("in-app review: launched without a review ticket");
        pending_.push_back({operation, false, "no review ticket"});
    } else {
        Debug::Log("in-app review: review flow launched (nothing to show on the desktop)");
        pending_.push_back({operation, true, {}});
    }
    return operation;
}

void DesktopInAppReview::Poll() {
    // The queue is emptied before any step finishes, so a step requested during Finish() waits for
    // the next Poll() and does not change the vector being looped over.
    auto steps = std::move(pending_);
    pending_.clear();
    for (auto& step : steps)
        service_support::InvokeLogged("in-app review",
                                      [&] { step.operation->Finish(step.succeeded, step.error); });
}

}  // namespace engine
