#pragma once
// The battle chat of player battles: the pop-up with five emoticons and nine set phrases, whose
// pick is sent as one number (1-5 the emoticons, 6-14 the phrases), and the two speech bubbles of
// the battle screen that show a pick the server passed back until the per-second tick after the
// server time has passed the show time + 2. A pick outside 1-14 shows nothing. The pop-up is a
// screen of the UI framework (one instance through the typed accessor); the bubbles are plain
// objects over the battle screen's template. Main thread only.
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "battle/define/fight_define.h"
#include "battle/ui/fight_ui_panels.h"
#include "core/services/time_mgr.h"
#include "engine/core/object.h"
#include "ui/base_ui.h"

namespace engine {
class UILabel;
class UISprite;
}  // namespace engine


class FightDialogEmoticonWidget {
 public:
  FightDialogEmoticonWidget(engine::GameObject* _go, eFightDialogEmoticonType _type,
                            std::function<void(eFightDialogEmoticonType)> _onClick);

 private:
  engine::ObjectRef<engine::GameObject> parentGO;
  eFightDialogEmoticonType type;
};

class FightDialogLabelWidget {
 public:
  FightDialogLabelWidget(engine::GameObject* _go, std::uint32_t _index, std::function<void(std::uint32_t)> _onClick);
  static std::string getDialogMsgByIndex(std::uint32_t _index);

 private:
  engine::ObjectRef<engine::GameObject> parentGO;
  std::uint32_t index;
  std::function<void(std::uint32_t)> onClickButtonAction;
};

class FightDialogUI : public TBaseUI<FightDialogUI> {
 public:
  static constexpr std::uint32_t getTotalEmojiIndex() { return 5; }
  static constexpr std::uint32_t getTotalTextIndex() { return 9; }
  // The pick number of a phrase.
  static constexpr std::uint32_t PhrasePick(std::uint32_t _phrase) { return _phrase + getTotalEmojiIndex(); }

  FightDialogUI();
  ~FightDialogUI() override;
  void OnInitUICtrl() override;
  void OnPreOpen() override;
  void OnPreClose() override;
  void onClickEmoticonAction(eFightDialogEmoticonType _type);
  void onClickDialogLabelAction(std::uint32_t _index);
  static void sendMsg(std::uint32_t _emoji);

 private:
  std::vector<std::unique_ptr<FightDialogEmoticonWidget>> emoticonWidgetList;
  std::vector<std::unique_ptr<FightDialogLabelWidget>> dialogLabelWidgetList;
};

class FightDialogContainer : public IFightDialogContainer, public ITimeModule {
 public:
  static constexpr std::int32_t kBgPadding = 40;
  explicit FightDialogContainer(engine::GameObject* _parentGO);
  ~FightDialogContainer() override;

  void Show(std::uint32_t _emoji) override;
  void OnPreOpen() override;
  void OnPreClose() override;
  void OnTimeEvent(eTimeEventType _eTET) override;
  static std::string getDialogMsgByIndex(std::uint32_t _index);

  bool IsShown() const;
  std::uint32_t GetEndTime() const { return endTiem; }
  engine::UISprite* GetEmoticonSprite() const { return emoticonSprite.Get(); }
  engine::UILabel* GetDialogLabel() const { return dialogLabel.Get(); }
  engine::UISprite* GetDialogBgSprite() const { return dialogBgSprite.Get(); }

 private:
  engine::ObjectRef<engine::GameObject> parentGO;
  engine::ObjectRef<engine::UISprite> emoticonSprite;
  engine::ObjectRef<engine::UILabel> dialogLabel;
  engine::ObjectRef<engine::UISprite> dialogBgSprite;
  std::uint32_t endTiem = 0;
  bool registered = false;
};
