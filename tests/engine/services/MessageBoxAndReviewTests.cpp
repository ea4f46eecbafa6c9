/*
 * Checks that message boxes, questions and review requests report their results in a later Poll
 * and not inside the call that starts them. Functions passed to SdlMessageBox take the place of
 * real dialogs, recording what was shown and returning the answer chosen by the test.
 */
#include <gtest/gtest.h>

#include <optional>

#include "ServiceTestSupport.hpp"
#include "engine/services/DesktopInAppReview.hpp"
#include "engine/services/SdlMessageBox.hpp"

using engine::MessageBoxKind;
using engine::ReviewOperation;

TEST(SdlMessageBox, CompletionIsRaisedInTheNextPoll) {
    std::vector<std::string> shown;
    bool answer = true;
    // Captured by reference, so changing answer later changes what the next box returns.
    engine::SdlMessageBox box([&](MessageBoxKind kind, const std::string& title, const std::string& message) {
        shown.push_back(std::to_string(static_cast<int>(kind)) + "|" + title + "|" + message);
        return answer;
    });
    std::vector<bool> completions;
    box.completed.Add([&](bool ok) { completions.push_back(ok); });
    box.Show("Error", "Something went wrong", MessageBoxKind::Error);
    // The box is shown inside Show itself; just its completion waits.
    EXPECT_EQ(shown, (std::vector<std::string>{"2|Error|Something went wrong"}));
    EXPECT_TRUE(completions.empty());
    box.Poll();
    EXPECT_EQ(completions, (std::vector<bool>{true}));
    answer = false;
    box.Show("Info", "Text");
    box.Poll();
    // A second Poll adds nothing, since a completion is raised once.
    box.Poll();
    EXPECT_EQ(completions, (std::vector<bool>{true, false}));
}

TEST(SdlMessageBox, AnAnswerIsRaisedInTheNextPollAndAQuestionNotShownIsANo) {
    std::vector<std::string> asked;
    std::optional<bool> answer = true;
    engine::SdlMessageBox box([](MessageBoxKind, const std::string&, const std::string&) { return true; },
                              [&](const std::string& title, const std::string& question,
                                  const std::string& yes, const std::string& no) {
                                  asked.push_back(title + "|" + question + "|" + yes + "|" + no);
                                  return answer;
                              });
    std::vector<bool> answers;
    box.answered.Add([&](bool yes) { answers.push_back(yes); });
    box.Ask("Game", "Quit?", "Quit", "Stay");
    EXPECT_EQ(asked, (std::vector<std::string>{"Game|Quit?|Quit|Stay"}));
    EXPECT_TRUE(answers.empty());
    box.Poll();
    EXPECT_EQ(answers, (std::vector<bool>{true}));
    answer = false;
    box.Ask("Game", "Quit?", "Quit", "Stay");
    answer = std::nullopt;
    box.Ask("Game", "Quit?", "Quit", "Stay");
    // One Poll delivers both waiting answers; the empty optional, a question that could not be
    // shown, arrives as false.
    box.Poll();
    EXPECT_EQ(answers, (std::vector<bool>{true, false, false}));
}

TEST(DesktopInAppReview, RequestThenLaunchEachCompleteInALaterPoll) {
    engine::DesktopInAppReview review;
    service_test::LogCapture log;
    auto ticket = review.RequestReviewFlow();
    EXPECT_FALSE(ticket->isDone());
    // This launch fails even though the next Poll completes the ticket as well, so callers must
    // wait for isDone() before launching.
    auto early = review.LaunchReviewFlow(ticket);  // the ticket has not arrived yet
    review.Poll();
    ASSERT_TRUE(ticket->isDone());
    EXPECT_TRUE(ticket->succeeded());
    ASSERT_TRUE(early->isDone());
    EXPECT_FALSE(early->succeeded());
    EXPECT_EQ(early->error(), "no review ticket");

    // The same ticket works now that it has arrived; the earlier failed launch did not use it up.
    auto launch = review.LaunchReviewFlow(ticket);
    EXPECT_FALSE(launch->isDone());
    review.Poll();
    EXPECT_TRUE(launch->isDone());
    EXPECT_TRUE(launch->succeeded());
    EXPECT_EQ(log.Count(engine::LogType::Log), 2) << "request and launch are logged";
    EXPECT_EQ(log.Count(engine::LogType::Warning), 1);
}
