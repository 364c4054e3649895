#pragma once
// A veto on starting a battle: the battle manager allows one only when every checker agrees.
class ICheckCanFight {
 public:
  virtual ~ICheckCanFight() = default;
  virtual bool IsCanFight() = 0;
};
