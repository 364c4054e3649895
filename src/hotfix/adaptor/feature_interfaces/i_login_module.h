#pragma once
// A module of the login manager: set up with it, stepped with it, told when the player logs out.
class ILoginModule {
 public:
  virtual ~ILoginModule() = default;
  virtual void Init() = 0;
  virtual void Release() = 0;
  virtual void Run() = 0;
  virtual void Logout() = 0;
};
