#pragma once
// The pop-up the currency bar opens beside its league ticket display: the daily number of league
// fights. Main thread only.
#include "engine/core/object.h"
#include "ui/base_ui.h"

namespace engine {
class Transform;
class UILabel;
}  // namespace engine

class PvpTicketInfoUI : public TBaseUI<PvpTicketInfoUI> {
 public:
  // At a local position of the screen's root.
  void Show(float _x, float _y, float _z);

  void OnInitUICtrl() override;
  void OnPreOpen() override;

 private:
  engine::ObjectRef<engine::Transform> containerTS;
  engine::ObjectRef<engine::UILabel> pvpDescLabel;
};
