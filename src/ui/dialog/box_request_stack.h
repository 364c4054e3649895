#pragma once
// The requests a message box holds: the newest is on display; one it replaced stays here with its
// actions and comes back once the newer one is answered, so every request's actions run when its
// own box is answered.
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>
#include "core/util/hotfix_hook.h"

enum class eMessageBoxType : std::int32_t { eMBT_Ok = 1, eMBT_YesNo = 2 };

inline bool IsKnownMessageBoxType(eMessageBoxType t) {
  return t == eMessageBoxType::eMBT_Ok || t == eMessageBoxType::eMBT_YesNo;
}

struct BoxRequest {
  std::uint64_t id = 0;
  eMessageBoxType type = eMessageBoxType::eMBT_Ok;
  std::string title;
  std::string content;
  std::string ok;
  std::string no;
  std::function<void()> okAction;
  std::function<void()> noAction;
};

class BoxRequestStack {
 public:
  // Puts the request on top and returns its id.
  std::uint64_t Push(BoxRequest request) {
    HOTFIX_RET(BoxRequestStack, Push, request);
    request.id = ++lastId_;
    requests_.push_back(std::move(request));
    return lastId_;
  }
  const BoxRequest* Top() const {
    HOTFIX_RET(BoxRequestStack, Top);
    return requests_.empty() ? nullptr : &requests_.back();
  }
  // Removes and returns the request; none when it was already answered or dropped.
  std::optional<BoxRequest> Take(std::uint64_t id) {
    for (auto it = requests_.begin(); it != requests_.end(); ++it) {
      if (it->id == id) {
        BoxRequest r = std::move(*it);
        requests_.erase(it);
        return r;
      }
    }
    return std::nullopt;
  }
  bool Empty() const {
    HOTFIX_RET(BoxRequestStack, Empty);
    return requests_.empty();
  }
  std::size_t Count() const {
    HOTFIX_RET(BoxRequestStack, Count);
    return requests_.size();
  }
  void Clear() {
    HOTFIX_VOID(BoxRequestStack, Clear);
    requests_.clear();
  }

 private:
  std::vector<BoxRequest> requests_;
  std::uint64_t lastId_ = 0;
};
