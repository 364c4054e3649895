#pragma once
// A battle feature module: lives as long as the battle manager (across battles, unlike a room
// module) and is called in the manager's registration order. Main thread only.
class FightRoom;

class IFightModule {
 public:
  IFightModule() = default;
  virtual ~IFightModule() = default;
  IFightModule(const IFightModule&) = delete;
  IFightModule& operator=(const IFightModule&) = delete;

  virtual void Init() {}
  virtual void Run() {}
  virtual void Release() {}

 protected:
  // The battle manager's current room, looked up on every call; none between battles.
  static FightRoom* getFightRoom();
};
