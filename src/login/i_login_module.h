/*
 * Lets LoginMgr drive different login modules through the same steps.
 */
#pragma once

class ILoginModule {
 public:
  virtual ~ILoginModule() = default;
  virtual void Init() = 0;
  virtual void Release() = 0;
  virtual void Run() = 0;
  virtual void Logout() = 0;
};
