#pragma once
// A sign-in day cell in a second look: the background sprite marks today, the reward icon sits on
// the child "RwdItemWidget", the day and the VIP doubling are message texts. Signing, the press
// tip, the signed mask and the sort name behave as in ActivityDailySignGridItem. No list builds
// these cells yet. Main thread.
#include "activity/ui/daily_sign_cell.h"

class DailySignDayGridItem : public DailySignCell {
 public:
  DailySignDayGridItem();
  ~DailySignDayGridItem() override;

  void Init(engine::GameObject* _parentGO) override;
  void Refresh(const DailySignConfig& _cfg);

  engine::UISprite* GetBgSprite() const { return bgSprite.Get(); }

 private:
  engine::ObjectRef<engine::UISprite> bgSprite;
};
