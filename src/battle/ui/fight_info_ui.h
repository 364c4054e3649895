#pragma once
// The battle text log: texts queue up in batches (one per call) and show one at a time in a text
// box with a typewriter reveal, each for at least its time, the next button moving on early; a
// batch's finished action runs once when its last text is done. Every battle panel shows its
// refusals here. During an auto battle at speed 2 or more a single text is skipped and its action
// runs at once. A screen of the UI framework, made and shown by the first text. Main thread only.
#include <cstdint>
#include <deque>
#include <functional>
#include <string>
#include <vector>

#include "config/tools/msg_cfg_tool.h"
#include "ui/base_ui.h"

namespace engine {
class TypewriterEffect;
class UIButton;
class UILabel;
}  // namespace engine

class FightInfoUI : public TBaseUI<FightInfoUI> {
 public:
  using Action = std::function<void()>;
  static constexpr float kShowSeconds = 3.5f;
  static constexpr float kAutoShowSeconds = 0.25f;

  class ShowTextInfo {
   public:
    std::string content;
    float lastTime = 0.0f;
    float startTime = 0.0f;
  };

  class ShowTextInfoWrapper {
   public:
    std::vector<ShowTextInfo> showTextList;
    Action finishedAction;
    std::int32_t nIndex = 0;
    // The next text onto the label, or, past the last, the batch is done (action run, batch
    // removed from the owner's queue).
    void NextText(FightInfoUI& _owner);
  };

  void AddText(const std::string& _text, Action _finishedAction, float _time);
  void AddText(const std::vector<std::string>& _texts, Action _finishedAction, float _time);
  template <class... Args>
  void AddTextByMsgCfg(const std::string& _msgKey, Args&&... _args) {
    AddText(MsgCfgTool::GetMsgCfgFormat(_msgKey, std::forward<Args>(_args)...), nullptr, kShowSeconds);
  }
  void SetIsCanClicked(bool _value) { isCanClick = _value; }

  void OnInitUICtrl() override;
  void OnPreClose() override;
  void Run() override;

  const std::deque<ShowTextInfoWrapper>& GetQueue() const { return showTextWrapperList; }
  engine::UILabel* GetContentLabel() const { return contentLabel.Get(); }
  engine::GameObject* GetContainer() const { return containerGO.Get(); }
  engine::UIButton* GetNextButton() const { return nextButton.Get(); }

 private:
  // Whether the auto mode rules the minimum time and the skip: the running room's when a battle
  // runs, the stored one otherwise.
  static bool IsAutoMode();
  void OnNextClicked();
  void ShowText(const ShowTextInfo& _text);
  void PopFront();

  engine::ObjectRef<engine::GameObject> containerGO;
  engine::ObjectRef<engine::UILabel> contentLabel;
  engine::ObjectRef<engine::TypewriterEffect> typeWriterEffect;
  engine::ObjectRef<engine::UIButton> nextButton;
  std::deque<ShowTextInfoWrapper> showTextWrapperList;
  bool isCanClick = true;
};
