#pragma once
// The guide modules registered after the table-driven one. They hold their place in the module
// order (every module is asked whether it guides); none of them watches an event or guides yet.
#include "hotfix/adaptor/feature_interfaces/i_guide_module.h"

class QuietGuideModule : public IGuideModule {
 public:
  void Init() override {}
  void Run() override {}
  void Release() override {}
  bool IsGuiding() override { return false; }
};

class AutoSelectPetGuideModule final : public QuietGuideModule {};
class CatchPetGuideModule final : public QuietGuideModule {};
class FirstEnterGameGuideModule final : public QuietGuideModule {};
class ErrorStateRelieveGuideModule final : public QuietGuideModule {};
class BlackCrowGuideModule final : public QuietGuideModule {};
