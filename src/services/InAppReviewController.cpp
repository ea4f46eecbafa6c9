/*
 * Runs the review request and launch as one routine and polls the service that completes them,
 * creating the desktop service on first use.
 */
#include "services/InAppReviewController.hpp"

#include "engine/services/DesktopInAppReview.hpp"

void InAppReviewController::Update() {
    if (service) service->Poll();
}

void InAppReviewController::ShowRequestReview() {
    if (!service) service = std::make_shared<engine::DesktopInAppReview>();
    StartCoroutine(RequestReview(), "RequestReview");
}

engine::Routine InAppReviewController::RequestReview() {
    // This copy keeps the same service for both steps, even if the member is replaced during a
    // wait.
    const std::shared_ptr<engine::IInAppReview> reviews = service;
    const std::shared_ptr<engine::ReviewOperation> request = reviews->RequestReviewFlow();
    co_await std::static_pointer_cast<engine::AsyncOperation>(request);
    if (!request->succeeded()) co_return;
    _playReviewInfo = request;
    const std::shared_ptr<engine::ReviewOperation> launch = reviews->LaunchReviewFlow(_playReviewInfo);
    co_await std::static_pointer_cast<engine::AsyncOperation>(launch);
    _playReviewInfo = nullptr;
}
