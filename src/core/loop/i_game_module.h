#pragma once

// A long-lived feature manager driven by GameMgr: set up once, stepped every frame, released at
// shutdown.
class IGameModule {
 public:
  virtual ~IGameModule() = default;
  virtual void Init() = 0;
  virtual void Release() = 0;
  virtual void Run() = 0;
};
