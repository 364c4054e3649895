#pragma once
// The problem report screen: a text of 8 to 200 UTF-8 bytes sent to the server. The
// acknowledgement is shown as a hint, also when it arrives after the screen closed.
#include <cstddef>

#include "engine/core/object.h"
#include "ui/base_ui.h"

namespace engine {
class UIInput;
}
namespace pb {
class MsgReportBugRes;
}

class ReportBugUI : public TBaseUI<ReportBugUI> {
 public:
  static constexpr std::size_t kMinBytes = 8;
  static constexpr std::size_t kMaxBytes = 200;

  void OnInitUICtrl() override;
  void OnPreOpen() override;
  void OnPreClose() override;
  void OnSendButtonClicked();

 private:
  void OnReportBugResAction(const pb::MsgReportBugRes& res);
  void Listen(bool on);

  engine::ObjectRef<engine::UIInput> reportBugInput;
  bool listening = false;
  // A report went out and its acknowledgement has not come back.
  bool awaitingAck = false;
};
