#pragma once
// What modules below the login subsystem need of it: the notice that the client gave up its
// connection and went back to login. The login manager installs itself when it exists; until
// then a plain event stands in, so subscribers made before it are kept.
#include "core/loop/singleton.h"
#include "core/util/event.h"
#include "core/util/hotfix_hook.h"

class ILoginEvents {
 public:
  virtual ~ILoginEvents() = default;
  virtual Event<>& OnDisConnecAction() = 0;
};

class LoginEventsHost : public Singleton<LoginEventsHost>, private ILoginEvents {
 public:
  ILoginEvents& Get() { return current_ != nullptr ? *current_ : *this; }
  bool IsInstalled() const { return current_ != nullptr; }
  // Null returns to the stand-in.
  void Set(ILoginEvents* events) {
    HOTFIX_VOID(LoginEventsHost, Set, events);
    current_ = events;
  }

 private:
  Event<>& OnDisConnecAction() override { return onDisConnec_; }
  ILoginEvents* current_ = nullptr;
  Event<> onDisConnec_;
};
