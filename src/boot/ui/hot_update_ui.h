#pragma once
// The question before a remote download: the size, a Wi-Fi hint from 5 MiB up, and two buttons
// (agree, or end the application).
#include <cstdint>
#include <functional>
#include <string>

#include "engine/core/math.h"
#include "engine/core/object.h"
#include "ui/base_ui.h"

namespace engine {
class UIButton;
class UILabel;
}  // namespace engine

class HotUpdateUI : public TBaseUI<HotUpdateUI> {
 public:
  static constexpr std::int64_t kWifiHintBytes = 5 * 1024 * 1024;

  // Where the size label's parent and the buttons go for a download of that size.
  struct SizeLayout {
    bool showWifi = false;
    engine::Vector3 sizeParentPosition;
    engine::Vector3 noButtonPosition;
    engine::Vector3 yesButtonPosition;
  };
  // "1023B", "1.50KB", "1.00MB": two decimals of the single-precision quotient.
  static std::string GetSizeText(std::int64_t byteSize);
  static SizeLayout GetSizeLayout(std::int64_t byteSize);

  engine::ObjectRef<engine::UILabel> downSizeLabel;
  engine::ObjectRef<engine::UILabel> wifiLabel;
  engine::ObjectRef<engine::UIButton> noButton;
  engine::ObjectRef<engine::UIButton> okButton;
  std::function<void()> okAction;

  // Nothing below 1 byte; otherwise fills the question and shows it.
  void ShowABSize(std::int64_t byteSize, std::function<void()> onOk);

  void OnInitUICtrl() override;
  void OnPreOpen() override;

 private:
  void OnYes();
};
