#pragma once
// The phone's native side of the SDK bridge, as a scriptable stand-in. The game hands it request
// envelopes ({"mainId","subId","callback","data"}); rules keyed by (mainId, subId) decide whether
// and when it answers ({"errorcode","callback","data"}). It can also start messages of its own
// (callback = mainId * 100000 + subId). Answers go to the message target the game installs (the
// SDK receiver), at once inside the send or in the early-update phase of a later frame.
// Some channels speak function JSON instead: a request {"func": name, ...} is answered by the
// texts of the rule for that name, delivered to a second target (the channel manager). The stand-in
// also plays the activity's package query. Main thread only.
#include <cstdint>
#include <deque>
#include <functional>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/core/event.h"

namespace engine {

// One request envelope as the native side received it.
struct NativeRequest {
  std::int32_t mainId = 0;
  std::int32_t subId = 0;
  std::int32_t callback = -1;
  std::string data;  // the body's JSON text, empty for no body
  std::string raw;   // the envelope text as received
};

struct NativeAnswer {
  std::int32_t errorcode = 0;
  std::string data;
};

// How the native side treats requests of one (mainId, subId).
struct NativeRule {
  // Held: the request waits unanswered until its owner answers it by callback id (AnswerHeld).
  enum class When : std::uint8_t { AtOnce, Later, Never, Held };
  When when = When::AtOnce;
  std::int32_t frames = 1;  // for Later: answered in the early update of the frame this many steps on
  NativeAnswer answer;
  // When set, builds the answer from the request (the fixed answer is then unused).
  std::function<NativeAnswer(const NativeRequest&)> make;

  static NativeRule Reply(std::string data, std::int32_t errorcode = 0);
  static NativeRule ReplyLater(std::string data, std::int32_t frames = 1, std::int32_t errorcode = 0);
  static NativeRule Fail(std::int32_t errorcode, std::string data = "");
  static NativeRule Silent();
  static NativeRule Compute(std::function<NativeAnswer(const NativeRequest&)> make);
  static NativeRule Hold();
};

// A function-JSON request as the native side received it.
struct NativeFuncRequest {
  std::string func;
  std::string raw;  // the request text as received
};

// How the native side answers the function requests of one name: each answer text is delivered
// in order (none for a request it never answers).
struct NativeFuncRule {
  NativeRule::When when = NativeRule::When::AtOnce;
  std::int32_t frames = 1;
  std::vector<std::string> answers;
  // When set, builds the answers from the request.
  std::function<std::vector<std::string>(const NativeFuncRequest&)> make;

  static NativeFuncRule Reply(std::vector<std::string> answers);
  static NativeFuncRule ReplyLater(std::vector<std::string> answers, std::int32_t frames = 1);
  static NativeFuncRule Compute(std::function<std::vector<std::string>(const NativeFuncRequest&)> make);
  // {"type": type, "succ": "true"|"false"} merged with the members of `extra` (a JSON object text).
  static std::string Result(const std::string& type, bool succ, const std::string& extra = "{}");
};

class NativeSdk {
 public:
  using MessageTarget = std::function<void(const std::string&)>;

  // The process-wide stand-in (recorded in the instance registry).
  static NativeSdk& Instance();
  NativeSdk();
  ~NativeSdk();
  NativeSdk(const NativeSdk&) = delete;
  NativeSdk& operator=(const NativeSdk&) = delete;

  // Entry of the game's requests. A text that is not a request envelope is logged and dropped.
  // A request with callback -1 waits for nothing and gets no answer.
  void connectGameToSDK(const std::string& envelope);

  // Where answers and native-initiated messages go; empty clears it. Messages due while no target
  // is installed are logged and dropped.
  void SetMessageTarget(MessageTarget target);
  bool HasMessageTarget() const { return static_cast<bool>(target_); }

  void SetRule(std::int32_t mainId, std::int32_t subId, NativeRule rule);
  void RemoveRule(std::int32_t mainId, std::int32_t subId);
  // The rule for requests that match no (mainId, subId) rule; Silent until set.
  void SetDefaultRule(NativeRule rule);
  void ClearRules();
  // Rules from a JSON array of {"mainId","subId","errorcode","data","when":"now"|"later"|"never",
  // "frames"}; "data" may be a string or any JSON value (written as its text). Bad input is
  // refused as a whole with a log line and the rules held stay as they were.
  bool LoadRules(std::string_view json);

  // Starts a native message: callback mainId * 100000 + subId, after `frames` steps (0: at once).
  void Push(std::int32_t mainId, std::int32_t subId, std::string data, std::int32_t errorcode = 0,
            std::int32_t frames = 0);
  // Delivers any text as it stands (malformed envelopes included), after `frames` steps.
  void SendRaw(std::string text, std::int32_t frames = 0);

  // Function JSON: rules by "func", where answers go, native-initiated answers.
  void SetFuncRule(std::string func, NativeFuncRule rule);
  void SetFuncTarget(MessageTarget target);
  bool HasFuncTarget() const { return static_cast<bool>(funcTarget_); }
  void PushFunc(std::string text, std::int32_t frames = 0);
  const std::vector<NativeFuncRequest>& FuncRequests() const { return funcRequests_; }
  // The latest function request of that name, or null.
  const NativeFuncRequest* LastFuncRequest(const std::string& func) const;

  // The activity's "IsInstallApk": 1 for an installed package, else 0.
  void SetInstalledPackages(std::set<std::string> packages) { installed_ = std::move(packages); }
  std::int32_t IsInstallApk(const std::string& packageName) const { return installed_.count(packageName) ? 1 : 0; }

  // A device without a publisher's SDK behind it, as a headless client runs: the start-up steps
  // (group 1: permission, initialisation, update, configuration) and a function-JSON "init" are
  // answered with success at once; everything else keeps its rule.
  void UseHeadlessDevice();

  // Requests received so far, oldest first.
  const std::vector<NativeRequest>& Requests() const { return requests_; }
  // The latest request of (mainId, subId), or null.
  const NativeRequest* LastRequest(std::int32_t mainId, std::int32_t subId) const;
  void ClearRequests() { requests_.clear(); }
  // Requests a Held rule keeps unanswered, oldest first; the latest of (mainId, subId), or null.
  const std::vector<NativeRequest>& HeldRequests() const { return held_; }
  const NativeRequest* LatestHeld(std::int32_t mainId, std::int32_t subId) const;
  // Answers the held request of that callback at once (the text built as for any rule) and lets
  // it go; false when no request of that callback is held.
  bool AnswerHeld(std::int32_t callback, const NativeAnswer& answer);
  // Messages waiting for a later frame.
  std::size_t PendingCount() const { return queue_.size(); }

  static std::string MakeAnswerText(std::int32_t errorcode, std::int32_t callback, std::string_view data);

 private:
  struct Due {
    std::int64_t frame = 0;
    std::string text;
    bool func = false;
  };
  void Deliver(const std::string& text, bool func = false);
  void Schedule(std::string text, std::int32_t frames, bool func = false);
  void OnFuncRequest(NativeFuncRequest req);
  void OnEarlyUpdate();
  const NativeRule& RuleFor(std::int32_t mainId, std::int32_t subId) const;

  std::map<std::pair<std::int32_t, std::int32_t>, NativeRule> rules_;
  NativeRule defaultRule_ = NativeRule::Silent();
  MessageTarget target_;
  MessageTarget funcTarget_;
  std::map<std::string, NativeFuncRule> funcRules_;
  std::vector<NativeFuncRequest> funcRequests_;
  std::set<std::string> installed_;
  std::vector<NativeRequest> requests_;
  std::vector<NativeRequest> held_;
  std::deque<Due> queue_;
  std::int64_t frame_ = 0;  // early updates seen
  Event<>::Token updateToken_ = 0;
};

}  // namespace engine
