/*
 * Replaces each part of platform::Platform with an in-memory double: a test sets its answers
 * through public fields and reads back what was asked of it. FakePlatform builds the doubles,
 * moves them into the Platform as their owner and keeps raw pointers, so a test can still reach
 * them by concrete type. The DDE, starter, window and automation doubles append to one shared
 * Events list, which lets a test check the order of calls across different parts; the registry
 * keeps a log of its own. A recorded call is logged before its outcome is decided, so refused
 * calls show up too.
 */
#pragma once

// Scripted stand-ins for the platform and the message boxes, recording what
// the browser bridge asks of them.

#include <algorithm>
#include <cstring>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/Platform.h"

namespace fendrel::test {

struct FakeValue {
  std::uint32_t type = platform::kRegSz;
  std::string bytes;  // exactly as stored, terminator included when there is one
};

// The key of the program that opens http addresses, under HKEY_CLASSES_ROOT.
inline constexpr const char* kHttpCommandKey = "http\\shell\\open\\command";

// Keys hold at most their default value; a key not listed cannot be opened.
// Paths are taken whatever the hive: the keys the program reads differ by path.
class FakeRegistry : public platform::Registry {
 public:
  struct Log {
    // Paths asked for, in order, whether or not the key then opened. The list of hives grows in
    // step with this one, so equal indexes belong together.
    std::vector<std::string> opened;
    std::vector<platform::RegistryHive> hives;  // of each key opened
    // The room each query offered on entry, noted before the query overwrites it with the size of
    // the value.
    std::vector<std::uint32_t> buffer_sizes;
    // Counts explicit Close calls over all keys; a key destroyed without Close adds nothing.
    int closes = 0;
  };

  // A path mapped to nullopt is a key that opens but has no default value. Paths are matched
  // exactly, letter case included.
  std::map<std::string, std::optional<FakeValue>> keys;
  // Shared with the keys handed out, so their queries and closes land in the same log.
  std::shared_ptr<Log> log = std::make_shared<Log>();
  // Values stored in Latin-1, as an ANSI registry gives them.
  bool latin1 = false;

  // Turns stored bytes into UTF-8. Latin-1 bytes equal their code points, so those from 0x80 up
  // become exactly two bytes: 0xE9 gives 0xC0 | 3 = 0xC3, then 0x80 | 0x29 = 0xA9.
  std::string StringValueText(const std::string& bytes) const override {
    if (!latin1) return bytes;
    std::string utf8;
    // The byte has to be unsigned: as a signed char, 0xE9 would be negative and pass for ASCII
    // below.
    for (unsigned char byte : bytes) {
      if (byte < 0x80) {
        utf8 += static_cast<char>(byte);
      } else {
        utf8 += static_cast<char>(0xC0 | (byte >> 6));
        utf8 += static_cast<char>(0x80 | (byte & 0x3F));
      }
    }
    return utf8;
  }

  std::unique_ptr<platform::RegistryKey> OpenKeyForRead(platform::RegistryHive hive,
                                                        const std::string& path) override {
    log->opened.push_back(path);
    log->hives.push_back(hive);
    auto found = keys.find(path);
    if (found == keys.end()) return nullptr;
    // The key gets a copy of the value, so a later change to the map affects only keys opened
    // afterwards.
    return std::make_unique<Key>(found->second, log);
  }

 private:
  class Key : public platform::RegistryKey {
   public:
    Key(std::optional<FakeValue> value, std::shared_ptr<Log> log)
        : value_(std::move(value)), log_(std::move(log)) {}
    // The size goes both ways: on entry the room in the buffer, on return the length of the value,
    // whether it was copied or did not fit.
    long QueryValue(const std::string& name, std::uint32_t& type, unsigned char* buffer,
                    std::uint32_t& size) override {
      log_->buffer_sizes.push_back(size);
      // Only the default value, whose name is empty, can exist. Type and size stay untouched on
      // this path.
      if (!name.empty() || !value_) return platform::kRegFileNotFound;
      const auto needed = static_cast<std::uint32_t>(value_->bytes.size());
      type = value_->type;
      // A value exactly as large as the buffer still fits: with 256 offered, 256 bytes are copied,
      // while 257 set size to 257 and leave the buffer alone.
      if (needed > size) {
        size = needed;
        return platform::kRegMoreData;
      }
      std::memcpy(buffer, value_->bytes.data(), needed);
      size = needed;
      return platform::kRegSuccess;
    }
    void Close() override { ++log_->closes; }

   private:
    std::optional<FakeValue> value_;
    std::shared_ptr<Log> log_;
  };
};

struct Events {
  std::vector<std::string> lines;
  // Compares whole lines, so "start" alone does not match "start prog".
  bool Has(const std::string& line) const {
    return std::find(lines.begin(), lines.end(), line) != lines.end();
  }
};

class FakeDde : public platform::DdeClient {
 public:
  explicit FakeDde(std::shared_ptr<Events> events) : events_(std::move(events)) {}
  bool answers_open = false;
  bool answers_request = true;
  bool item_fits = true;
  std::vector<std::string> items;
  std::vector<Clock::time_point> deadlines;  // of every call, in order

  void EndConversation(Clock::time_point deadline) override {
    events_->lines.push_back("dde end");
    deadlines.push_back(deadline);
  }
  // Leaves no event and ignores the item, so a test decides the answer without building a long
  // text.
  bool ItemFits(const std::string&) const override { return item_fits; }
  bool OpenConversation(const std::string& service, const std::string& topic,
                        Clock::time_point deadline) override {
    events_->lines.push_back("dde open " + service + "|" + topic);
    deadlines.push_back(deadline);
    return answers_open;
  }
  bool RequestText(const std::string& item, Clock::time_point deadline) override {
    // The event line leaves the item out; its text goes to items.
    events_->lines.push_back("dde request");
    items.push_back(item);
    deadlines.push_back(deadline);
    return answers_request;
  }

 private:
  std::shared_ptr<Events> events_;
};

class FakeStarter : public platform::ProcessStarter {
 public:
  struct Start {
    std::string program;
    std::vector<std::string> arguments;
  };
  explicit FakeStarter(std::shared_ptr<Events> events) : events_(std::move(events)) {}
  bool succeeds = true;
  std::string failure_reason = "No such file or directory";
  std::vector<Start> starts;

  bool StartProgram(const std::string& program, const std::vector<std::string>& arguments,
                    std::string& reason) override {
    // Only the program goes into the event line; the arguments are found in starts.
    events_->lines.push_back("start " + program);
    starts.push_back({program, arguments});
    // The reason is written on failure only, so a caller's earlier text survives a success.
    if (!succeeds) reason = failure_reason;
    return succeeds;
  }
  // Addresses handed to the default browser, in order.
  bool default_succeeds = true;
  std::vector<std::string> defaults;
  bool OpenInDefaultBrowser(const std::string& address, std::string& reason) override {
    events_->lines.push_back("default " + address);
    defaults.push_back(address);
    if (!default_succeeds) reason = "Application not found";
    return default_succeeds;
  }

 private:
  std::shared_ptr<Events> events_;
};

class FakeWindows : public platform::WindowSystem {
 public:
  explicit FakeWindows(std::shared_ptr<Events> events) : events_(std::move(events)) {}
  bool explorer_window_open = false;
  // Called after "messages" is recorded, so events the handler causes come later in the list.
  std::function<void()> on_messages;  // a handler that runs while messages are processed

  bool TopLevelWindowExists(const std::string& window_class) override {
    events_->lines.push_back("find " + window_class);
    return window_class == "IEFrame" && explorer_window_open;
  }
  bool ActivateWindowByTitle(const std::string& title) override {
    events_->lines.push_back("activate " + title);
    // Succeeds for any title while the flag is set; the title asked for is seen only in the
    // events.
    return explorer_window_open;
  }
  void ProcessWaitingMessages() override {
    events_->lines.push_back("messages");
    if (on_messages) on_messages();
  }

 private:
  std::shared_ptr<Events> events_;
};

// Objects are numbered from 1 in creation order; their calls and their end
// are written to the events as "#n ...". Refusals apply from the moment they are set.
class FakeAutomation : public platform::AutomationFactory {
 public:
  struct Behaviour {
    bool objects_refuse_visible = false;
    std::vector<int> refusing_navigate;  // numbers of objects whose Navigate fails
  };

  explicit FakeAutomation(std::shared_ptr<Events> events) : events_(std::move(events)) {}
  bool can_create = true;
  bool uses_command_line = false;
  // Objects hold this same instance, which is how a test can make an object already handed out
  // start refusing.
  std::shared_ptr<Behaviour> behaviour = std::make_shared<Behaviour>();
  std::vector<std::string> prog_ids;

  bool NavigateUsesCommandLine() const override { return uses_command_line; }
  std::unique_ptr<platform::AutomationObject> Create(const std::string& prog_id,
                                                     std::string& reason) override {
    // Recorded before the refusal below, and the length of this list is the next object's number:
    // when the first Create fails, the first object to exist is #2.
    prog_ids.push_back(prog_id);
    events_->lines.push_back("create " + prog_id);
    if (!can_create) {
      reason = "Class not registered";
      return nullptr;
    }
    return std::make_unique<Object>(static_cast<int>(prog_ids.size()), behaviour, events_);
  }

 private:
  class Object : public platform::AutomationObject {
   public:
    Object(int number, std::shared_ptr<Behaviour> behaviour, std::shared_ptr<Events> events)
        : number_(number),
          tag_("#" + std::to_string(number)),
          behaviour_(std::move(behaviour)),
          events_(std::move(events)) {}
    // Writing the end of the object as an event shows when its owner let go of it relative to
    // other calls. The shared pointer keeps the list alive even if the object is the last to hold
    // it.
    ~Object() override { events_->lines.push_back(tag_ + " released"); }
    bool SetProperty(const std::string& name, bool value, std::string& reason) override {
      events_->lines.push_back(tag_ + " " + name + "=" + (value ? "true" : "false"));
      // The flag refuses whatever property is set, not only one called Visible.
      if (!behaviour_->objects_refuse_visible) return true;
      reason = "The object invoked has disconnected from its clients.";
      return false;
    }
    bool CallMethod(const std::string& name, const std::string& argument,
                    std::string& reason) override {
      events_->lines.push_back(tag_ + " " + name + " " + argument);
      const auto& refusing = behaviour_->refusing_navigate;
      // Decided by the object's number alone, so a listed object refuses any method name.
      if (std::find(refusing.begin(), refusing.end(), number_) == refusing.end()) return true;
      reason = "The object invoked has disconnected from its clients.";
      return false;
    }

   private:
    int number_;
    std::string tag_;
    std::shared_ptr<Behaviour> behaviour_;
    std::shared_ptr<Events> events_;
  };
  std::shared_ptr<Events> events_;
};

// A whole fake platform, with typed handles on its parts.
struct FakePlatform {
  std::shared_ptr<Events> events = std::make_shared<Events>();
  platform::Platform platform;
  // These pointers own nothing. Each is valid only while the object moved into platform exists, so
  // replacing a member of platform leaves its pointer dangling.
  FakeRegistry* registry;
  FakeDde* dde;
  FakeStarter* starter;
  FakeWindows* windows;
  FakeAutomation* automation;

  FakePlatform() {
    auto registry_owner = std::make_unique<FakeRegistry>();
    auto dde_owner = std::make_unique<FakeDde>(events);
    auto starter_owner = std::make_unique<FakeStarter>(events);
    auto windows_owner = std::make_unique<FakeWindows>(events);
    auto automation_owner = std::make_unique<FakeAutomation>(events);
    // Taken before the moves below, which leave the owners empty.
    registry = registry_owner.get();
    dde = dde_owner.get();
    starter = starter_owner.get();
    windows = windows_owner.get();
    automation = automation_owner.get();
    platform.registry = std::move(registry_owner);
    platform.dde = std::move(dde_owner);
    platform.processes = std::move(starter_owner);
    platform.windows = std::move(windows_owner);
    platform.automation = std::move(automation_owner);
  }
};

}  // namespace fendrel::test
