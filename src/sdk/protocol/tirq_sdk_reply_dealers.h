#pragma once
// The reply handlers of the message groups. Each hands the reply to one delivery operation of its
// group's protocol manager: with the record read from the reply's "data" (none for an empty text
// or null), or with the success flag alone. A "data" text that cannot be read raises, and the
// receive path logs it; the error code is not passed on.
#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "sdk/framework/tirq_sdk_access_mgr.h"
#include "sdk/framework/tirq_sdk_interfaces.h"
#include "sdk/framework/tirq_sdk_json.h"
#include "sdk/framework/tirq_singleton.h"

namespace TirqSDKFrameWork {

// FailReadsRecord: a failure's "data" is read into a record too (file copies, permissions).
template <class Mgr, class Rec, void (Mgr::*Deliver)(bool, const std::optional<Rec>&), bool FailReadsRecord = false>
class TirqRecordReplyDealer final : public _ITirqSDKCallbackDealer {
 public:
  void onSuc(const std::string& data) override {
    const std::optional<Rec> record = readRecord<Rec>(data);
    (_TirqSingleton<Mgr>::instance().*Deliver)(true, record);
  }
  void onFail(std::int32_t, const std::string& data) override {
    if constexpr (FailReadsRecord) {
      const std::optional<Rec> record = readRecord<Rec>(data);
      (_TirqSingleton<Mgr>::instance().*Deliver)(false, record);
    } else {
      (_TirqSingleton<Mgr>::instance().*Deliver)(false, std::nullopt);
    }
  }
};

template <class Mgr, void (Mgr::*Deliver)(bool)>
class TirqFlagReplyDealer final : public _ITirqSDKCallbackDealer {
 public:
  void onSuc(const std::string&) override { (_TirqSingleton<Mgr>::instance().*Deliver)(true); }
  void onFail(std::int32_t, const std::string&) override { (_TirqSingleton<Mgr>::instance().*Deliver)(false); }
};

// Sends one request of a group with a fresh reply handler.
template <class Dealer>
void tirqSendRequest(std::uint8_t mainId, std::uint8_t subId, const ITirqSDKRequestData* body) {
  _TirqSingleton<_TirqSDKAccessMgr>::instance().connectGameToSDK(mainId, subId, std::make_unique<Dealer>(), body);
}

// Calls a stored callback through a copy: the callback may store a new one while it runs.
template <class Fn, class... Args>
void tirqDeliver(const Fn& stored, Args&&... args) {
  if (!stored) return;
  const Fn callback = stored;
  callback(std::forward<Args>(args)...);
}

// A request replaces the stored callback only when it brings one.
template <class Fn>
void tirqKeepCallback(Fn& stored, Fn&& given) {
  if (given) stored = std::move(given);
}

}  // namespace TirqSDKFrameWork
