/*
 * Takes the game's request texts, looks up a rule for each and sends the answer texts back to an
 * installed target. connectGameToSDK splits function JSON from envelopes; on both ways an answer
 * either goes out through Deliver inside the call or waits in a queue through Schedule. The frame
 * driver's early update counts frames and empties the queue of what is due. Requests are recorded
 * before their rule is consulted, so unanswered ones can be inspected too. Rules and targets may
 * be changed by the very handlers being called, which is why they are copied before a delivery.
 */
#include "engine/native/native_sdk.h"

#include <algorithm>

#include <nlohmann/json.hpp>

#include <exception>

#include "engine/core/instance_registry.h"
#include "engine/log/log.h"
#include "engine/time/frame_driver.h"

namespace engine {

namespace {

// Packs a native-initiated message's ids into one callback number: mainId 6 and subId 2 give 6 *
// 100000 + 2 = 600002. Keys stay distinct as long as subId is between 0 and 99999.
constexpr std::int32_t kKeyBase = 100000;

// Throws instead of falling back to a default, so the caller's catch refuses the input as a whole.
// A number written as a string, such as "5", is refused too.
std::int32_t IntMember(const nlohmann::json& j, const char* key) {
  const auto it = j.find(key);
  if (it == j.end() || !it->is_number_integer()) {
    throw std::runtime_error(std::string("member \"") + key + "\" is missing or not an integer");
  }
  return it->get<std::int32_t>();
}

// "data" given as a string is taken as it stands; any other JSON value travels as its text.
std::string DataText(const nlohmann::json& j) {
  const auto it = j.find("data");
  if (it == j.end() || it->is_null()) return {};
  // Taking the string's value avoids the quotes dump() would add. An object {"k":"v"} goes through
  // dump() instead and becomes the text {"k":"v"}.
  if (it->is_string()) return it->get<std::string>();
  return it->dump();
}

}  // namespace

NativeRule NativeRule::Reply(std::string data, std::int32_t errorcode) {
  NativeRule r;
  r.answer = {errorcode, std::move(data)};
  return r;
}

NativeRule NativeRule::ReplyLater(std::string data, std::int32_t frames, std::int32_t errorcode) {
  NativeRule r = Reply(std::move(data), errorcode);
  r.when = When::Later;
  r.frames = frames;
  return r;
}

NativeRule NativeRule::Fail(std::int32_t errorcode, std::string data) { return Reply(std::move(data), errorcode); }

NativeRule NativeRule::Silent() {
  NativeRule r;
  r.when = When::Never;
  return r;
}

NativeRule NativeRule::Hold() {
  NativeRule r;
  r.when = When::Held;
  return r;
}

// The rule keeps the default AtOnce, so the function runs and its answer goes out inside the send.
// Being called per request, it can give a different answer each time.
NativeRule NativeRule::Compute(std::function<NativeAnswer(const NativeRequest&)> make) {
  NativeRule r;
  r.make = std::move(make);
  return r;
}

NativeFuncRule NativeFuncRule::Reply(std::vector<std::string> answers) {
  NativeFuncRule r;
  r.answers = std::move(answers);
  return r;
}

NativeFuncRule NativeFuncRule::ReplyLater(std::vector<std::string> answers, std::int32_t frames) {
  NativeFuncRule r = Reply(std::move(answers));
  r.when = NativeRule::When::Later;
  r.frames = frames;
  return r;
}

NativeFuncRule NativeFuncRule::Compute(std::function<std::vector<std::string>(const NativeFuncRequest&)> make) {
  NativeFuncRule r;
  r.make = std::move(make);
  return r;
}

// Writes succ as the string "true" or "false", not as a JSON boolean. Parsing extra with
// exceptions off turns malformed text into a value that is not an object, so it adds nothing. A
// member of extra named type or succ overwrites the one set here. The ordered JSON type keeps type
// and succ in front.
std::string NativeFuncRule::Result(const std::string& type, bool succ, const std::string& extra) {
  nlohmann::ordered_json j;
  j["type"] = type;
  j["succ"] = succ ? "true" : "false";
  const nlohmann::ordered_json more = nlohmann::ordered_json::parse(extra, nullptr, false);
  if (more.is_object()) {
    for (const auto& [key, value] : more.items()) j[key] = value;
  }
  return j.dump();
}

NativeSdk& NativeSdk::Instance() {
  static NativeSdk* instance = nullptr;
  if (instance == nullptr) {
    // The frame driver must exist first so that it is torn down after us.
    FrameDriver::Instance();
    instance = new NativeSdk();
    // The registry runs this to delete the instance. Setting the pointer back to null lets a later
    // Instance() call build a new one instead of returning a deleted object.
    InstanceRegistry::Record([] {
      delete instance;
      instance = nullptr;
    });
  }
  return *instance;
}

NativeSdk::NativeSdk() {
  updateToken_ = FrameDriver::Instance().earlyUpdate.Add([this] { OnEarlyUpdate(); });
}

// The subscribed lambda holds this, so it must be removed before the object is gone. The call goes
// into the frame driver, which therefore has to be alive still.
NativeSdk::~NativeSdk() { FrameDriver::Instance().earlyUpdate.Remove(updateToken_); }

void NativeSdk::connectGameToSDK(const std::string& envelope) {
  NativeRequest req;
  try {
    const nlohmann::json j = nlohmann::json::parse(envelope);
    if (!j.is_object()) throw std::runtime_error("not a JSON object");
    // Tested before the ids, since function requests carry none. A "func" that is not a string
    // does not count, and the text is then read as an envelope.
    if (const auto func = j.find("func"); func != j.end() && func->is_string()) {
      OnFuncRequest(NativeFuncRequest{func->get<std::string>(), envelope});
      return;
    }
    req.mainId = IntMember(j, "mainId");
    req.subId = IntMember(j, "subId");
    req.callback = IntMember(j, "callback");
    const auto data = j.find("data");
    if (data == j.end() || !data->is_string()) throw std::runtime_error("member \"data\" is missing or not a string");
    req.data = data->get<std::string>();
  } catch (const std::exception& e) {
    ELOG_ERROR("native sdk: request dropped, not an envelope: {}", e.what());
    return;
  }
  req.raw = envelope;
  // Recorded ahead of the early returns below, so requests with callback -1 and those a rule
  // leaves unanswered are listed as well.
  requests_.push_back(req);

  if (req.callback == -1) return;
  const NativeRule& rule = RuleFor(req.mainId, req.subId);
  if (rule.when == NativeRule::When::Never) return;
  if (rule.when == NativeRule::When::Held) {
    // A separate copy, so ClearRequests() does not lose a request that still waits for its answer.
    held_.push_back(req);
    return;
  }
  // Copy what the rule says before delivering: a handler run by an immediate answer may change rules.
  const NativeRule::When when = rule.when;
  const std::int32_t frames = rule.frames;
  const NativeAnswer answer = rule.make ? rule.make(req) : rule.answer;
  std::string text = MakeAnswerText(answer.errorcode, req.callback, answer.data);
  if (when == NativeRule::When::AtOnce) {
    Deliver(text);
  } else {
    // A delay below 1 is raised to 1: a Later answer waits for an early update and does not arrive
    // inside the send.
    Schedule(std::move(text), frames < 1 ? 1 : frames);
  }
}

void NativeSdk::SetMessageTarget(MessageTarget target) { target_ = std::move(target); }

void NativeSdk::SetFuncTarget(MessageTarget target) { funcTarget_ = std::move(target); }

void NativeSdk::SetFuncRule(std::string func, NativeFuncRule rule) { funcRules_[std::move(func)] = std::move(rule); }

void NativeSdk::PushFunc(std::string text, std::int32_t frames) {
  if (frames <= 0) {
    Deliver(text, true);
  } else {
    Schedule(std::move(text), frames, true);
  }
}

// Searches from the newest back. The pointer leads into the vector, so the next function request
// may invalidate it; use it before sending more.
const NativeFuncRequest* NativeSdk::LastFuncRequest(const std::string& func) const {
  for (auto it = funcRequests_.rbegin(); it != funcRequests_.rend(); ++it) {
    if (it->func == func) return &*it;
  }
  return nullptr;
}

void NativeSdk::OnFuncRequest(NativeFuncRequest req) {
  funcRequests_.push_back(req);
  const auto it = funcRules_.find(req.func);
  if (it == funcRules_.end() || it->second.when == NativeRule::When::Never) return;
  // Copied first: an answer's handler may change the rules.
  const NativeRule::When when = it->second.when;
  const std::int32_t frames = it->second.frames;
  const std::vector<std::string> answers = it->second.make ? it->second.make(req) : it->second.answers;
  // Runs over the local copy, so the remaining answers still go out in order when a handler
  // replaces or clears the rule midway.
  for (const std::string& text : answers) {
    if (when == NativeRule::When::AtOnce) {
      Deliver(text, true);
    } else {
      Schedule(text, frames < 1 ? 1 : frames, true);
    }
  }
}

void NativeSdk::UseHeadlessDevice() {
  // Replaces rules already set for these keys, so a caller who wants another answer for one of
  // them must set it after this call.
  for (const std::int32_t subId : {1, 2, 3, 4}) SetRule(1, subId, NativeRule::Reply("{}"));
  SetFuncRule("init", NativeFuncRule::Reply({NativeFuncRule::Result("initResult", true)}));
}

void NativeSdk::SetRule(std::int32_t mainId, std::int32_t subId, NativeRule rule) {
  rules_[{mainId, subId}] = std::move(rule);
}

void NativeSdk::RemoveRule(std::int32_t mainId, std::int32_t subId) { rules_.erase({mainId, subId}); }

void NativeSdk::SetDefaultRule(NativeRule rule) { defaultRule_ = std::move(rule); }

// Clears only the rules and puts the default back to silent. Queued messages still arrive, and
// held requests stay held.
void NativeSdk::ClearRules() {
  rules_.clear();
  funcRules_.clear();
  defaultRule_ = NativeRule::Silent();
}

bool NativeSdk::LoadRules(std::string_view json) {
  // Rules are gathered here first and reach rules_ only once the whole array has passed, so an
  // error in the last item changes nothing. When two items name the same ids, the later one wins.
  std::map<std::pair<std::int32_t, std::int32_t>, NativeRule> loaded;
  try {
    const nlohmann::json j = nlohmann::json::parse(json);
    if (!j.is_array()) throw std::runtime_error("not a JSON array");
    for (const auto& item : j) {
      if (!item.is_object()) throw std::runtime_error("a rule is not a JSON object");
      NativeRule rule;
      rule.answer.errorcode = item.contains("errorcode") ? IntMember(item, "errorcode") : 0;
      rule.answer.data = DataText(item);
      // An absent "when" means "now"; one that is not a string makes value() throw, which refuses
      // the input like any other error.
      const std::string when = item.value("when", std::string("now"));
      if (when == "now") {
        rule.when = NativeRule::When::AtOnce;
      } else if (when == "later") {
        rule.when = NativeRule::When::Later;
        rule.frames = item.contains("frames") ? IntMember(item, "frames") : 1;
        if (rule.frames < 1) throw std::runtime_error("\"frames\" below 1");
      } else if (when == "never") {
        rule.when = NativeRule::When::Never;
      } else {
        throw std::runtime_error("unknown \"when\": " + when);
      }
      loaded[{IntMember(item, "mainId"), IntMember(item, "subId")}] = std::move(rule);
    }
  } catch (const std::exception& e) {
    ELOG_ERROR("native sdk: rules refused: {}", e.what());
    return false;
  }
  // Merges by key: loaded rules replace those with the same ids, and rules for other ids stay.
  for (auto& [key, rule] : loaded) rules_[key] = std::move(rule);
  return true;
}

void NativeSdk::Push(std::int32_t mainId, std::int32_t subId, std::string data, std::int32_t errorcode,
                     std::int32_t frames) {
  SendRaw(MakeAnswerText(errorcode, mainId * kKeyBase + subId, data), frames);
}

void NativeSdk::SendRaw(std::string text, std::int32_t frames) {
  if (frames <= 0) {
    Deliver(text);
  } else {
    Schedule(std::move(text), frames);
  }
}

const NativeRequest* NativeSdk::LastRequest(std::int32_t mainId, std::int32_t subId) const {
  for (auto it = requests_.rbegin(); it != requests_.rend(); ++it) {
    if (it->mainId == mainId && it->subId == subId) return &*it;
  }
  return nullptr;
}

const NativeRequest* NativeSdk::LatestHeld(std::int32_t mainId, std::int32_t subId) const {
  for (auto it = held_.rbegin(); it != held_.rend(); ++it) {
    if (it->mainId == mainId && it->subId == subId) return &*it;
  }
  return nullptr;
}

// When several held requests share a callback, the oldest is answered. The request is erased
// before the delivery because the target may send new requests, which can add to held_ and
// invalidate the iterator.
bool NativeSdk::AnswerHeld(std::int32_t callback, const NativeAnswer& answer) {
  const auto it = std::find_if(held_.begin(), held_.end(), [callback](const NativeRequest& r) { return r.callback == callback; });
  if (it == held_.end()) return false;
  held_.erase(it);
  Deliver(MakeAnswerText(answer.errorcode, callback, answer.data));
  return true;
}

// The body travels as a JSON string inside the JSON, so {"a":1} comes out as "{\"a\":1}". The
// ordered type keeps errorcode, callback, data in that order, which makes the text predictable
// enough to compare as a whole.
std::string NativeSdk::MakeAnswerText(std::int32_t errorcode, std::int32_t callback, std::string_view data) {
  nlohmann::ordered_json j;
  j["errorcode"] = errorcode;
  j["callback"] = callback;
  j["data"] = std::string(data);
  return j.dump();
}

// Logs a standard exception from the target instead of passing it on, so one failing handler does
// not stop the other messages due in the same frame.
void NativeSdk::Deliver(const std::string& text, bool func) {
  const MessageTarget& installed = func ? funcTarget_ : target_;
  if (!installed) {
    ELOG_WARN("native sdk: no message target, message dropped");
    return;
  }
  // A copy: the target may replace itself while it runs.
  const MessageTarget target = installed;
  try {
    target(text);
  } catch (const std::exception& e) {
    ELOG_ERROR("native sdk: message target failed: {}", e.what());
  }
}

void NativeSdk::Schedule(std::string text, std::int32_t frames, bool func) {
  // Stored as an absolute frame: with frame_ at 10 and a delay of 2, the message goes out in the
  // update that raises frame_ to 12.
  queue_.push_back(Due{frame_ + frames, std::move(text), func});
}

// Takes all due messages out of the queue, in the order they were scheduled, before delivering the
// first. A handler may schedule more, which would invalidate the iterators of a loop over queue_.
// What it schedules is due one frame later at the earliest, so this update does not pick it up.
void NativeSdk::OnEarlyUpdate() {
  ++frame_;
  std::vector<Due> due;
  for (auto it = queue_.begin(); it != queue_.end();) {
    if (it->frame <= frame_) {
      due.push_back(std::move(*it));
      it = queue_.erase(it);
    } else {
      ++it;
    }
  }
  for (const Due& d : due) Deliver(d.text, d.func);
}

// Returns a reference into the stored rules, good only until they change; copy what is needed
// before running a handler.
const NativeRule& NativeSdk::RuleFor(std::int32_t mainId, std::int32_t subId) const {
  const auto it = rules_.find({mainId, subId});
  return it == rules_.end() ? defaultRule_ : it->second;
}

}  // namespace engine
