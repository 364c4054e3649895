#pragma once
// The base of the rune tower scene's walking and talking actions; the scene manager allows a
// scene change only while no action is acting. Derived actions set and clear the flag.
class IRuneTowerSceneAction {
 public:
  virtual ~IRuneTowerSceneAction() = default;
  bool IsActioning() const { return isActioning; }

 protected:
  bool isActioning = false;
};
