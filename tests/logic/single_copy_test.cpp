// One running copy per settings file: what a start does when the claim on
// the file is held here, elsewhere or not to be had, and what a later
// start's call does to the running copy's windows.

#include <thread>

#include "LogicFixture.h"
#include "platform/InstanceClaim.h"
#include "ui/common/SingleCopy.h"

namespace fendrel::testing {
namespace {

using Outcome = platform::InstanceClaim::Outcome;

// Answers from a script; the last answer repeats. A later start's call is
// played from a thread of its own, as the backends make it.
class ScriptedClaim : public platform::InstanceClaim {
 public:
  ScriptedClaim(std::vector<Outcome> outcomes, std::vector<bool> answers)
      : outcomes_(std::move(outcomes)), answers_(std::move(answers)) {}

  Outcome Claim(std::function<void()> on_call) override {
    const Outcome outcome = outcomes_.at(std::min<std::size_t>(claims, outcomes_.size() - 1));
    ++claims;
    if (outcome == Outcome::Held) on_call_ = std::move(on_call);
    return outcome;
  }
  bool CallForward() override { return answers_.at(calls++); }

  void LaterStartCalls() {
    ASSERT_TRUE(on_call_) << "nobody listens";
    std::thread caller(on_call_);
    caller.join();
  }

  int claims = 0;
  std::size_t calls = 0;

 private:
  std::vector<Outcome> outcomes_;
  std::vector<bool> answers_;
  std::function<void()> on_call_;
};

TEST(SingleCopy, TheClaimDecidesWhetherThisCopyRuns) {
  struct Case {
    const char* what;
    std::vector<Outcome> outcomes;
    std::vector<bool> answers;
    bool runs;
    int claims;
    std::size_t calls;
  };
  const Case cases[] = {
      {"held here", {Outcome::Held}, {}, true, 1, 0},
      {"nothing to hold it by", {Outcome::Unavailable}, {}, true, 1, 0},
      {"held elsewhere, the holder answers", {Outcome::Elsewhere}, {true}, false, 1, 1},
      {"the holder was on its way out and let go",
       {Outcome::Elsewhere, Outcome::Held}, {false}, true, 2, 1},
      {"the holder answers the second call",
       {Outcome::Elsewhere}, {false, true}, false, 2, 2},
      {"a holder that never answers keeps its file",
       {Outcome::Elsewhere}, {false, false, false}, false, 3, 3},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    ProgramRecord record;
    ScriptedServices services(record);
    FakeToolkit kit(services.prompt, services.files);
    WindowSet windows(record, kit, services.Get());
    ScriptedClaim claim(c.outcomes, c.answers);
    EXPECT_EQ(ClaimSettingsFile(claim, kit, windows), c.runs);
    EXPECT_EQ(claim.claims, c.claims);
    EXPECT_EQ(claim.calls, c.calls);
    // Deciding builds, shows and posts nothing.
    EXPECT_EQ(kit.Window("main"), nullptr);
    EXPECT_EQ(kit.RunPosted(), 0);
  }
}

class CalledForward : public LogicFixture {
 protected:
  void StartHolding() {
    Start(ContentWith(NumberedEntries(3)));
    ASSERT_TRUE(ClaimSettingsFile(claim, toolkit, Windows()));
  }
  ScriptedClaim claim{{Outcome::Held}, {}};
};

// The call arrives on another thread; the windows change only on the
// toolkit's, and the strip keeps the keyword box's focus.
TEST_F(CalledForward, AMinimizedStripComesBackActive) {
  StartHolding();
  ASSERT_TRUE(Keywords().HasFocus());
  MainWin().UserMinimize();
  toolkit.UserLeaves();
  claim.LaterStartCalls();
  EXPECT_TRUE(MainWin().IsMinimized()) << "changed off the toolkit's thread";
  EXPECT_EQ(toolkit.RunPosted(), 1);
  EXPECT_FALSE(MainWin().IsMinimized());
  EXPECT_EQ(toolkit.Active(), &MainWin());
  EXPECT_TRUE(Keywords().HasFocus());

  // Again, from behind another application without minimizing.
  toolkit.UserLeaves();
  claim.LaterStartCalls();
  toolkit.RunPosted();
  EXPECT_EQ(toolkit.Active(), &MainWin());
}

// The strip waits on the setup window, or on the editor over that: the
// window the user works in comes forward.
TEST_F(CalledForward, TheWindowTheStripWaitsOnComesForward) {
  StartHolding();
  OpenSetup();
  ASSERT_FALSE(MainWin().IsEnabled());
  toolkit.UserLeaves();
  claim.LaterStartCalls();
  toolkit.RunPosted();
  EXPECT_EQ(toolkit.Active(), &SetupWin());

  ClickEdit();
  ASSERT_EQ(toolkit.Active(), &EditWin());
  toolkit.UserLeaves();
  claim.LaterStartCalls();
  toolkit.RunPosted();
  EXPECT_EQ(toolkit.Active(), &EditWin());

  Cancel();
  Done();
  toolkit.UserLeaves();
  claim.LaterStartCalls();
  toolkit.RunPosted();
  EXPECT_EQ(toolkit.Active(), &MainWin());
}

// A call that arrives once the strip has saved and ended shows nothing.
TEST_F(CalledForward, ACallAfterTheEndShowsNothing) {
  StartHolding();
  ASSERT_TRUE(Button(main_controls::kQuit).UserClick());
  ASSERT_EQ(toolkit.quits, 1);
  const std::string saved = folder.ReadIni();
  toolkit.UserLeaves();
  claim.LaterStartCalls();
  toolkit.RunPosted();
  EXPECT_EQ(toolkit.Active(), nullptr);
  EXPECT_EQ(toolkit.quits, 1);
  EXPECT_EQ(folder.ReadIni(), saved);
}

}  // namespace
}  // namespace fendrel::testing
