#pragma once
// The base of the sweep screen's handlers.
class ISweeper {
 public:
  virtual ~ISweeper() = default;
  virtual void Init() {}
  virtual void Release() {}

 protected:
  ISweeper() = default;
};
