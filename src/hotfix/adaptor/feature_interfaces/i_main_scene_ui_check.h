#pragma once
// A veto on opening main-scene screens: they open only when every check agrees.
class IMainSceneUICheck {
 public:
  virtual ~IMainSceneUICheck() = default;
  virtual bool IsCanOpenMainSceneUI() = 0;
};
