#pragma once
// The platform's in-app review flow: request a review ticket, then launch the flow with it. Both
// steps are operations that complete in a later Poll, for a step routine to await. Whether the
// player wrote a review is never known.

#include <memory>
#include <string>

#include "engine/time/AsyncOperation.hpp"

namespace engine {

class ReviewOperation : public AsyncOperation {
public:
    bool succeeded() const { return succeeded_; }
    const std::string& error() const { return error_; }

    // For implementations: sets the result and completes.
    void Finish(bool succeeded, std::string error = {}) {
        succeeded_ = succeeded;
        error_ = std::move(error);
        Complete();
    }

private:
    bool succeeded_ = false;
    std::string error_;
};

class IInAppReview {
public:
    virtual ~IInAppReview() = default;

    // Completes with the ticket: succeeded() when a review may be asked for.
    virtual std::shared_ptr<ReviewOperation> RequestReviewFlow() = 0;
    // Launches the flow with a ticket that succeeded; fails for any other.
    virtual std::shared_ptr<ReviewOperation> LaunchReviewFlow(
        const std::shared_ptr<ReviewOperation>& ticket) = 0;
    virtual void Poll() = 0;
};

}  // namespace engine
