#pragma once
// A veto on changing scene: the walk manager changes scene only when every checker agrees.
class ICheckChangeScene {
 public:
  virtual ~ICheckChangeScene() = default;
  virtual bool IsCanChangeScene() = 0;
};
