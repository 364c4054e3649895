#include "engine/native/native_sdk.h"

#include <nlohmann/json.hpp>

#include <exception>

#include "engine/core/instance_registry.h"
#include "engine/log/log.h"
#include "engine/time/frame_driver.h"

namespace engine {

namespace {

constexpr std::int32_t kKeyBase = 100000;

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

NativeRule NativeRule::Compute(std::function<NativeAnswer(const NativeRequest&)> make) {
  NativeRule r;
  r.make = std::move(make);
  return r;
}

NativeSdk& NativeSdk::Instance() {
  static NativeSdk* instance = nullptr;
  if (instance == nullptr) {
    // The frame driver must exist first so that it is torn down after us.
    FrameDriver::Instance();
    instance = new NativeSdk();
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

NativeSdk::~NativeSdk() { FrameDriver::Instance().earlyUpdate.Remove(updateToken_); }

void NativeSdk::connectGameToSDK(const std::string& envelope) {
  NativeRequest req;
  try {
    const nlohmann::json j = nlohmann::json::parse(envelope);
    if (!j.is_object()) throw std::runtime_error("not a JSON object");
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
  requests_.push_back(req);

  if (req.callback == -1) return;
  const NativeRule& rule = RuleFor(req.mainId, req.subId);
  if (rule.when == NativeRule::When::Never) return;
  // Copy what the rule says before delivering: a handler run by an immediate answer may change rules.
  const NativeRule::When when = rule.when;
  const std::int32_t frames = rule.frames;
  const NativeAnswer answer = rule.make ? rule.make(req) : rule.answer;
  std::string text = MakeAnswerText(answer.errorcode, req.callback, answer.data);
  if (when == NativeRule::When::AtOnce) {
    Deliver(text);
  } else {
    Schedule(std::move(text), frames < 1 ? 1 : frames);
  }
}

void NativeSdk::SetMessageTarget(MessageTarget target) { target_ = std::move(target); }

void NativeSdk::SetRule(std::int32_t mainId, std::int32_t subId, NativeRule rule) {
  rules_[{mainId, subId}] = std::move(rule);
}

void NativeSdk::RemoveRule(std::int32_t mainId, std::int32_t subId) { rules_.erase({mainId, subId}); }

void NativeSdk::SetDefaultRule(NativeRule rule) { defaultRule_ = std::move(rule); }

void NativeSdk::ClearRules() {
  rules_.clear();
  defaultRule_ = NativeRule::Silent();
}

bool NativeSdk::LoadRules(std::string_view json) {
  std::map<std::pair<std::int32_t, std::int32_t>, NativeRule> loaded;
  try {
    const nlohmann::json j = nlohmann::json::parse(json);
    if (!j.is_array()) throw std::runtime_error("not a JSON array");
    for (const auto& item : j) {
      if (!item.is_object()) throw std::runtime_error("a rule is not a JSON object");
      NativeRule rule;
      rule.answer.errorcode = item.contains("errorcode") ? IntMember(item, "errorcode") : 0;
      rule.answer.data = DataText(item);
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

std::string NativeSdk::MakeAnswerText(std::int32_t errorcode, std::int32_t callback, std::string_view data) {
  nlohmann::ordered_json j;
  j["errorcode"] = errorcode;
  j["callback"] = callback;
  j["data"] = std::string(data);
  return j.dump();
}

void NativeSdk::Deliver(const std::string& text) {
  if (!target_) {
    ELOG_WARN("native sdk: no message target, message dropped");
    return;
  }
  // A copy: the target may replace itself while it runs.
  const MessageTarget target = target_;
  try {
    target(text);
  } catch (const std::exception& e) {
    ELOG_ERROR("native sdk: message target failed: {}", e.what());
  }
}

void NativeSdk::Schedule(std::string text, std::int32_t frames) {
  queue_.push_back(Due{frame_ + frames, std::move(text)});
}

void NativeSdk::OnEarlyUpdate() {
  ++frame_;
  std::vector<std::string> due;
  for (auto it = queue_.begin(); it != queue_.end();) {
    if (it->frame <= frame_) {
      due.push_back(std::move(it->text));
      it = queue_.erase(it);
    } else {
      ++it;
    }
  }
  for (const std::string& text : due) Deliver(text);
}

const NativeRule& NativeSdk::RuleFor(std::int32_t mainId, std::int32_t subId) const {
  const auto it = rules_.find({mainId, subId});
  return it == rules_.end() ? defaultRule_ : it->second;
}

}  // namespace engine
