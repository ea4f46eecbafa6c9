#pragma once
// Asks the platform's in-app review flow for a review: requests a review ticket, then launches the flow
// with it, each step awaited by a step routine on this component. A failed request ends the routine
// quietly; the flow's outcome is never examined (the platform does not tell whether a review was
// written).
//
// The review service is `service` (set before the first request; the desktop's stand-in, which only
// logs, otherwise); this component polls it every frame. A component of the main scene; `instance`
// while it exists. Main thread only.

#include <memory>

#include "engine/core/Component.hpp"
#include "engine/core/Object.hpp"
#include "engine/time/Routine.hpp"

namespace engine {
class IInAppReview;
class ReviewOperation;
}  // namespace engine

class InAppReviewController : public engine::Component {
public:
    static inline engine::Ref<InAppReviewController> instance;

    std::shared_ptr<engine::IInAppReview> service;

    void Awake() override { instance = this; }
    void Update() override;
    void OnDestroy() override {
        if (instance.get() == this) instance.reset();
    }

    // Starts the review routine.
    void ShowRequestReview();

    // The ticket between the request and the launch; none otherwise.
    const std::shared_ptr<engine::ReviewOperation>& playReviewInfo() const { return _playReviewInfo; }

private:
    engine::Routine RequestReview();

    std::shared_ptr<engine::ReviewOperation> _playReviewInfo;
};
