/*
 * Runs a DDE client conversation on a detached thread, while the caller waits for each step only
 * until a deadline. Both sides hold the same State through a shared_ptr, so the thread can outlast
 * the DdeConversation. Open posts a Connect job and starts Run; Run takes a job, carries it out
 * and answers, and Await turns the answer into true or false. A failed job or an End makes Run
 * leave its loop, disconnect and report itself finished.
 */
#include "platform/win32/DdeConversation.h"

#include <windows.h>
// windows.h first: ddeml.h relies on its types.
#include <ddeml.h>

#include <algorithm>
#include <mutex>
#include <system_error>
#include <thread>

namespace fendrel::platform::win32 {

namespace {
// The request's own timeout ends a little before the caller stops waiting,
// so that the two agree on the outcome.
constexpr std::chrono::milliseconds kRequestMargin{100};
}  // namespace

// The events are auto-reset and say only that something changed; the truth is in the fields under
// the mutex, which each side reads again after waking.
struct DdeConversation::State {
  enum class Job { None, Connect, Request, End };

  State()
      : wake(CreateEventW(nullptr, FALSE, FALSE, nullptr)),
        answered(CreateEventW(nullptr, FALSE, FALSE, nullptr)) {}
  State(const State&) = delete;
  State& operator=(const State&) = delete;
  ~State() {
    if (wake != nullptr) CloseHandle(wake);
    if (answered != nullptr) CloseHandle(answered);
  }

  // There is one slot and no queue: a job posted before the thread took the previous one replaces
  // it.
  void Post(Job next) {
    {
      std::lock_guard<std::mutex> lock(mutex);
      job = next;
      ++posted;
    }
    SetEvent(wake);
  }
  // The thread's side: the outcome of the last job.
  void Answer(bool outcome) {
    {
      std::lock_guard<std::mutex> lock(mutex);
      result = outcome;
      // Catching up with posted is what tells Await that an answer is there; result alone cannot,
      // since false is also its starting value.
      replied = posted;
    }
    SetEvent(answered);
  }
  // Wakes a caller whose job will get no answer because the thread has left its loop.
  void Finish() {
    {
      std::lock_guard<std::mutex> lock(mutex);
      finished = true;
    }
    SetEvent(answered);
  }
  // The caller's side: true with the outcome when the job was answered (or,
  // for an end, the thread finished) by the deadline.
  bool Await(Clock::time_point deadline, bool until_finished);

  std::mutex mutex;
  Job job = Job::None;
  std::string service;
  std::string topic;
  std::string item;
  DWORD request_timeout = 0;
  int posted = 0;
  int replied = 0;
  bool result = false;
  bool finished = false;
  HANDLE wake;
  HANDLE answered;
};

namespace {

using State = DdeConversation::State;

// A client-only instance gets no transactions worth answering.
HDDEDATA CALLBACK IgnoreCallback(UINT, UINT, HCONV, HSZ, HSZ, HDDEDATA, ULONG_PTR, ULONG_PTR) {
  return nullptr;
}

// Owns one DDEML string handle for a scope, so early returns free it too. It needs the instance
// alive when it goes, which holds because Connect and Request return before Run uninitializes.
class StringHandle {
 public:
  StringHandle(DWORD instance, const std::string& ansi)
      : instance_(instance), handle_(DdeCreateStringHandleA(instance, ansi.c_str(), CP_WINANSI)) {}
  StringHandle(const StringHandle&) = delete;
  StringHandle& operator=(const StringHandle&) = delete;
  ~StringHandle() {
    if (handle_ != nullptr) DdeFreeStringHandle(instance_, handle_);
  }
  HSZ get() const { return handle_; }

 private:
  DWORD instance_;
  HSZ handle_;
};

HCONV Connect(DWORD instance, const std::string& service, const std::string& topic) {
  StringHandle service_handle(instance, service);
  StringHandle topic_handle(instance, topic);
  if (service_handle.get() == nullptr || topic_handle.get() == nullptr) return nullptr;
  return DdeConnect(instance, service_handle.get(), topic_handle.get(), nullptr);
}

// Only the fact of a reply counts: its data is freed unread. A refusal and a timeout both come
// back as a null handle.
bool Request(DWORD instance, HCONV conversation, const std::string& item, DWORD timeout) {
  StringHandle item_handle(instance, item);
  if (item_handle.get() == nullptr) return false;
  DWORD result = 0;
  HDDEDATA reply = DdeClientTransaction(nullptr, 0, conversation, item_handle.get(), CF_TEXT,
                                        XTYP_REQUEST, timeout, &result);
  if (reply == nullptr) return false;
  DdeFreeDataHandle(reply);
  return true;
}

// Between jobs the conversation's own messages (a server ending it, say)
// must still be handled.
void HandleMessagesUntilWoken(HANDLE wake) {
  // A message alone also ends this wait; Run then finds no job and comes back. A job posted just
  // before the wait is not missed, since the event stays set until a wait takes it.
  MsgWaitForMultipleObjects(1, &wake, FALSE, INFINITE, QS_ALLINPUT);
  MSG message;
  while (PeekMessageW(&message, nullptr, 0, 0, PM_REMOVE)) {
    TranslateMessage(&message);
    DispatchMessageW(&message);
  }
}

// A DDEML instance belongs to the thread that initialized it, so connecting, requesting,
// disconnecting and uninitializing all happen in this function.
void Run(std::shared_ptr<State> state) {
  DWORD instance = 0;
  const bool initialized =
      DdeInitializeA(&instance, IgnoreCallback, APPCMD_CLIENTONLY, 0) == DMLERR_NO_ERROR;
  HCONV conversation = nullptr;
  for (;;) {
    State::Job job;
    std::string service, topic, item;
    DWORD timeout = 0;
    {
      // The job and its texts are copied out and the slot emptied, so a job runs once and the lock
      // is not held during a DDE call that may last until its timeout.
      std::lock_guard<std::mutex> lock(state->mutex);
      job = state->job;
      state->job = State::Job::None;
      service = state->service;
      topic = state->topic;
      item = state->item;
      timeout = state->request_timeout;
    }
    if (job == State::Job::End) break;
    if (job == State::Job::None) {
      HandleMessagesUntilWoken(state->wake);
      continue;
    }
    // Stays false when DDEML could not be initialized or there is no conversation, so the caller
    // still gets an answer instead of waiting out its deadline.
    bool outcome = false;
    if (job == State::Job::Connect && initialized) {
      conversation = Connect(instance, service, topic);
      outcome = conversation != nullptr;
    } else if (job == State::Job::Request && conversation != nullptr) {
      outcome = Request(instance, conversation, item, timeout);
    }
    state->Answer(outcome);
    // A conversation that failed is of no further use.
    if (!outcome) break;
  }
  // The conversation goes before the instance it belongs to, and Finish comes last, so a true from
  // End means that both are gone.
  if (conversation != nullptr) DdeDisconnect(conversation);
  if (initialized) DdeUninitialize(instance);
  state->Finish();
}

}  // namespace

bool State::Await(Clock::time_point deadline, bool until_finished) {
  for (;;) {
    {
      std::lock_guard<std::mutex> lock(mutex);
      if (until_finished ? finished : replied == posted) return until_finished || result;
      // A job posted after the thread left its loop is never answered, so waiting on would only
      // use up the deadline.
      if (finished) return false;
    }
    const auto left =
        std::chrono::duration_cast<std::chrono::milliseconds>(deadline - Clock::now()).count();
    // The time is cut to whole milliseconds, so less than one left counts as none. This also keeps
    // a negative number out of the DWORD cast below.
    if (left <= 0) return false;
    // The conversation's opening asks every top-level window, ours included,
    // so messages sent to this thread's windows are answered while it waits;
    // nothing else runs here.
    const DWORD woken =
        MsgWaitForMultipleObjects(1, &answered, FALSE, static_cast<DWORD>(left), QS_SENDMESSAGE);
    // The second index means a sent message. PeekMessageW delivers it during the call, and these
    // flags leave posted messages in the queue.
    if (woken == WAIT_OBJECT_0 + 1) {
      MSG message;
      PeekMessageW(&message, nullptr, 0, 0, PM_NOREMOVE | PM_QS_SENDMESSAGE);
    }
  }
}

std::unique_ptr<DdeConversation> DdeConversation::Open(const std::string& service,
                                                       const std::string& topic,
                                                       Clock::time_point deadline) {
  auto state = std::make_shared<State>();
  if (state->wake == nullptr || state->answered == nullptr) return nullptr;
  // No lock is needed yet: the thread that reads these fields has not been started.
  state->service = service;
  state->topic = topic;
  // Posted before the thread exists, so Run finds the job on its first pass.
  state->Post(State::Job::Connect);
  try {
    std::thread(Run, state).detach();
  } catch (const std::system_error&) {
    return nullptr;
  }
  std::unique_ptr<DdeConversation> conversation(new DdeConversation(state));
  if (!state->Await(deadline, false)) return nullptr;  // the destructor asks for the end
  return conversation;
}

DdeConversation::~DdeConversation() { state_->Post(State::Job::End); }

bool DdeConversation::Request(const std::string& item, Clock::time_point deadline) {
  const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(deadline - Clock::now() -
                                                                          kRequestMargin);
  {
    std::lock_guard<std::mutex> lock(state_->mutex);
    state_->item = item;
    // With 5000 ms to the deadline the request gets about 4900; with 60 ms left the margin gives
    // -40, which is raised to 1, as a negative number would turn into a huge timeout.
    state_->request_timeout = static_cast<DWORD>(std::max<long long>(left.count(), 1));
  }
  state_->Post(State::Job::Request);
  if (state_->Await(deadline, false)) return true;
  // After a timeout the thread may still be inside the DDE call and can take this job only once
  // that returns. After a refusal Run has left its loop by itself.
  state_->Post(State::Job::End);
  return false;
}

// Waits for the thread to finish, not for an answer, because Run leaves its loop on End without
// calling Answer. True at once when the thread had already finished.
bool DdeConversation::End(Clock::time_point deadline) {
  state_->Post(State::Job::End);
  return state_->Await(deadline, true);
}

}  // namespace fendrel::platform::win32
