#pragma once
// The view of a following pet or object, driven by its follow logic.
class IFollowView {
 public:
  virtual ~IFollowView() = default;
  virtual void DoRun() = 0;
  virtual void DoIdle() = 0;
  virtual void DoWalk() = 0;
};
