#pragma once
// The desktop's review flow: nothing to show. Each step is logged and completes in the next Poll;
// requests always succeed.

#include <memory>
#include <vector>

#include "engine/services/InAppReview.hpp"

namespace engine {

class DesktopInAppReview : public IInAppReview {
public:
    std::shared_ptr<ReviewOperation> RequestReviewFlow() override;
    std::shared_ptr<ReviewOperation> LaunchReviewFlow(
        const std::shared_ptr<ReviewOperation>& ticket) override;
    void Poll() override;

private:
    struct Step {
        std::shared_ptr<ReviewOperation> operation;
        bool succeeded;
        std::string error;
    };
    std::vector<Step> pending_;
};

}  // namespace engine
