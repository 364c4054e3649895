#pragma once
// A veto on walking: the walk manager lets the player walk only when every checker agrees.
class ICheckCanWalk {
 public:
  virtual ~ICheckCanWalk() = default;
  virtual bool IsCanWalk() = 0;
};
