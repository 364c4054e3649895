#pragma once
// A tutorial module of the guide manager; the tutorial runs while any module is guiding.
class IGuideModule {
 public:
  virtual ~IGuideModule() = default;
  virtual void Init() = 0;
  virtual void Run() = 0;
  virtual void Release() = 0;
  virtual bool IsGuiding() = 0;
};
