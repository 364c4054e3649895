#pragma once
// The incubator view of the incubator centre: six incubators and the two speed-up panels. The
// view sets its own states and times when it refreshes (every incubator free, the intelligence
// speed-up 5 s and the temperate one 20 s from now on the server clock) and counts them down once
// a second while the screen is open; nothing the server sends drives it. Owned by
// PetIncubatorCenterUI; main thread only.
#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "core/services/time_mgr.h"
#include "engine/core/object.h"

namespace engine {
class GameObject;
class UILabel;
class UISprite;
}  // namespace engine

enum class IncubatorStateType : std::int32_t { eIST_None = 0, eIST_Lock = 1, eIST_Free = 2, eIST_Incubation = 3 };

// The time left of an end time on the server clock: 0 once it is not ahead.
std::uint32_t IncubatorLeftTime(std::uint32_t _endTime);
// "HH:MM:SS", two digits each.
std::string IncubatorTimeText(std::uint32_t _seconds);

class IncubatorItemWidget {
 public:
  using Action = std::function<void(int)>;

  IncubatorItemWidget(engine::GameObject* _parentGO, int _incubatorIndex, Action _onEgg, Action _onAdd, Action _onLock);
  IncubatorItemWidget(const IncubatorItemWidget&) = delete;
  IncubatorItemWidget& operator=(const IncubatorItemWidget&) = delete;

  // Incubation with its end time, free, or locked for any other state.
  void Refresh(IncubatorStateType _state, std::uint32_t _endTime);
  void setLockState();
  void setFreeState();
  void setIncubationState(std::uint32_t _endTime);
  // Incubating: the label shows the time left, or the incubator turns free once none is left.
  void setLeftTime();
  void OnTimeEvent(eTimeEventType _eTET);
  void Clear();
  std::uint32_t getLeftTime() const { return IncubatorLeftTime(incubatorLeftTime); }
  int GetIncubatorIndex() const { return incubatorIndex; }
  IncubatorStateType GetStateType() const { return curStateType; }
  void SetVisable(bool _visible);

  engine::GameObject* GetGameObject() const { return parentGO.Get(); }
  engine::GameObject* GetEggButton() const { return eggButton.Get(); }
  engine::GameObject* GetAddButton() const { return addButton.Get(); }
  engine::GameObject* GetLockButton() const { return lockButton.Get(); }
  engine::UILabel* GetTimeLabel() const { return timeLabel.Get(); }
  engine::UISprite* GetStateTitleSprite() const { return stateTitleUISprite.Get(); }

 private:
  void setState(IncubatorStateType _state);

  engine::ObjectRef<engine::GameObject> parentGO;
  engine::ObjectRef<engine::UISprite> stateTitleUISprite;
  engine::ObjectRef<engine::GameObject> eggButton;
  engine::ObjectRef<engine::GameObject> addButton;
  engine::ObjectRef<engine::GameObject> lockButton;
  engine::ObjectRef<engine::UILabel> timeLabel;
  IncubatorStateType curStateType = IncubatorStateType::eIST_None;
  std::uint32_t incubatorLeftTime = 0;
  int incubatorIndex = 0;
  Action onClickEggButtonAction;
  Action onClickAddButtonAction;
  Action onClickLockButtonAction;
};

class IncubatorCenterContainer : public ITimeModule {
 public:
  static constexpr int kIncubatorCount = 6;
  static constexpr std::uint32_t kTemperateSeconds = 20;
  static constexpr std::uint32_t kIntelligenceSeconds = 5;

  // The speed button opens the speed-up view; the close button closes the screen.
  IncubatorCenterContainer(engine::GameObject* _parentGO, std::function<void()> _enterSpeedUI, std::function<void()> _closeUI);

  void Refresh();
  void OnTimeEvent(eTimeEventType _eTET) override;
  void setLeftTime();
  // The intelligence panel exactly when intelligence; the temperate one when temperate alone.
  void setIncubatorState(bool _temperate, bool _intelligence);
  void clear();
  std::uint32_t getTemperateLeftTime() const { return IncubatorLeftTime(temperateLeftTime); }
  std::uint32_t getIntelligenceLeftTime() const { return IncubatorLeftTime(intelligenceLeftTime); }
  void SetVisable(bool _visible);

  IncubatorItemWidget* GetIncubator(int _number) const;
  engine::GameObject* GetTemperateState() const { return temperateSpeedState.Get(); }
  engine::GameObject* GetIntelligenceState() const { return intelligenceSpeedState.Get(); }
  engine::UILabel* GetTemperateLabel() const { return temperateLeftTimeLabel.Get(); }
  engine::UILabel* GetIntelligenceLabel() const { return intelligenceLeftTimeLabel.Get(); }

 private:
  void onClickEggButtonAction(int _number);
  void onClickAddButtonAction(int _number);
  void onClickLockButtonAction(int _number);

  engine::ObjectRef<engine::GameObject> parentGO;
  engine::ObjectRef<engine::GameObject> temperateSpeedState;
  engine::ObjectRef<engine::GameObject> intelligenceSpeedState;
  engine::ObjectRef<engine::UILabel> temperateLeftTimeLabel;
  engine::ObjectRef<engine::UILabel> intelligenceLeftTimeLabel;
  std::array<std::unique_ptr<IncubatorItemWidget>, kIncubatorCount> incubationItemList;
  std::uint32_t temperateLeftTime = 0;
  std::uint32_t intelligenceLeftTime = 0;
};
