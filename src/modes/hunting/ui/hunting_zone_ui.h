#pragma once
// The window before the hunting zone: the day's opening window and meet allowance, the day's
// high-rate and normal pets with the areas where they are found, the lucky counter or the
// legendary pet, and the ticket count, with the enter button's checks. It opens only when a day
// information reply arrives (ShowUI asks for one); while its template is loaded every reply and
// every info push refresh it, also while it is closed. The two small screens beside it describe
// the activity and scroll an information page. Main thread only.
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/math.h"
#include "engine/core/object.h"
#include "modes/hunting/ui/hunting_zone_lendary_widget.h"
#include "proto/hunting.pb.h"
#include "ui/base_ui.h"

namespace engine {
class GameObject;
class UIButton;
class UILabel;
class UIProgressBar;
class UISprite;
}  // namespace engine
class MainUIBackWidget;

class HuntingZoneLuckyWidget {
 public:
  explicit HuntingZoneLuckyWidget(engine::GameObject* _parentGO);
  // The bar shows the counter against the refresh count, clamped to it.
  void Refresh(std::uint32_t huntingNumber, bool isDoubleLucky);
  engine::UIProgressBar* GetProgressBar() const { return progressBar.Get(); }
  engine::UILabel* GetProgressLabel() const { return progressLabel.Get(); }

 private:
  engine::ObjectRef<engine::GameObject> parentGO;
  engine::ObjectRef<engine::UIProgressBar> progressBar;
  engine::ObjectRef<engine::UILabel> progressLabel;
  engine::ObjectRef<engine::UISprite> luckyDoubleSprite;
};

// The lucky counter or the legendary pet: the activity's pet alone when both records come.
class HuntingZoneLeftContainer {
 public:
  explicit HuntingZoneLeftContainer(engine::GameObject* _parentGO);
  void Refresh(const pb::MsgHuntingFieldDayInfoRes* _msgRes);
  bool IsLuckyShown() const;
  bool IsLendaryShown() const;
  // The legendary record the panel shows and whether as the activity's pet; null when hidden.
  const pb::MsgHuntingFiledLendaryPetInfo* GetShownLendary() const { return shownLendary ? &*shownLendary : nullptr; }
  bool IsShownAsActivity() const { return shownAsActivity; }
  HuntingZoneLuckyWidget* GetLuckyWidget() const { return luckyWidget.get(); }
  HuntingZoneLendaryWidget* GetLendaryWidget() const { return lendaryWidget.get(); }

 private:
  engine::ObjectRef<engine::GameObject> parentGO;
  engine::ObjectRef<engine::GameObject> luckyGO;
  engine::ObjectRef<engine::GameObject> luckyPetInfoGO;
  engine::ObjectRef<engine::GameObject> lendaryGO;
  std::unique_ptr<HuntingZoneLuckyWidget> luckyWidget;
  std::unique_ptr<HuntingZoneLendaryWidget> lendaryWidget;
  std::optional<pb::MsgHuntingFiledLendaryPetInfo> shownLendary;
  bool shownAsActivity = false;
};

class HuntingZonePetAreaInfoWidget {
 public:
  explicit HuntingZonePetAreaInfoWidget(engine::GameObject* _parentGO);
  // Area 0 reads as every area; an area without a row only moves the panel.
  void ShowUI(std::uint32_t huntingAreaId, const engine::Vector3& localPos);
  void SetVisible(bool _visible);
  bool IsVisible() const;
  engine::UILabel* GetLabel() const { return huntingAreaLabel.Get(); }

 private:
  engine::ObjectRef<engine::GameObject> parentGO;
  engine::ObjectRef<engine::UILabel> huntingAreaLabel;
};

// One pet of a day list; a click shows the area info panel under it.
class HuntingZonePetWidget {
 public:
  static constexpr float kGoodAreaOffset = 190.0f;
  static constexpr float kNormalAreaOffset = 182.0f;

  HuntingZonePetWidget(engine::GameObject* _parentGO, bool _isGoodPetWidget, HuntingZonePetAreaInfoWidget* _areaInfo);
  void Refresh(std::uint32_t _huntingAreaId, std::uint32_t _petId);
  void SetVisible(bool _visible);
  void OnClick();
  engine::GameObject* GetGameObject() const { return parentGO.Get(); }

 private:
  engine::ObjectRef<engine::GameObject> parentGO;
  engine::ObjectRef<engine::UILabel> nameLabel;
  HuntingZonePetAreaInfoWidget* areaInfo = nullptr;
  bool isGoodPetWidget = false;
  std::uint32_t huntingAreaId = 0;
};

// The info button's panel about how high-rate pets are met.
class HuntingZoneEncounterPetInfoWidget {
 public:
  explicit HuntingZoneEncounterPetInfoWidget(engine::GameObject* _parentGO);
  void SetVisible(bool _visible);
  bool IsVisible() const;

 private:
  engine::ObjectRef<engine::GameObject> parentGO;
};

// The day's high-rate pets in five fixed slots; a slot the reply leaves out keeps what it showed.
class HuntingZoneHightRatePetWidget {
 public:
  static constexpr std::size_t kSlots = 5;

  explicit HuntingZoneHightRatePetWidget(engine::GameObject* _parentGO);
  void Refresh(const pb::MsgHuntingFieldDayInfoRes* _msgRes);
  void ShowPetAreaInfo(std::uint32_t huntingAreaId, const engine::Vector3& localPos);
  HuntingZonePetAreaInfoWidget* GetAreaInfo() const { return petAreaInfoWidget.get(); }
  HuntingZoneEncounterPetInfoWidget* GetEncounterInfo() const { return encounterPetInfoWidget.get(); }
  const std::vector<std::unique_ptr<HuntingZonePetWidget>>& GetPetWidgets() const { return goodPetWidgetList; }
  engine::UISprite* GetPetSprite(std::size_t i) const { return i < highRatePetList.size() ? highRatePetList[i].Get() : nullptr; }

 private:
  engine::ObjectRef<engine::GameObject> parentGO;
  std::unique_ptr<HuntingZoneEncounterPetInfoWidget> encounterPetInfoWidget;
  std::unique_ptr<HuntingZonePetAreaInfoWidget> petAreaInfoWidget;
  std::vector<engine::ObjectRef<engine::UISprite>> highRatePetList;
  std::vector<std::unique_ptr<HuntingZonePetWidget>> goodPetWidgetList;
  std::optional<pb::MsgHuntingFieldDayInfoRes> msgRes;
};

// The day's normal pets in six fixed slots.
class HuntingZoneLowRatePetWidget {
 public:
  static constexpr std::size_t kSlots = 6;

  explicit HuntingZoneLowRatePetWidget(engine::GameObject* _parentGO);
  void Refresh(const pb::MsgHuntingFieldDayInfoRes* _msgRes);
  void OnPreOpen();
  void OnPreClose();
  void ShowPetAreaInfo(std::uint32_t huntingAreaId, const engine::Vector3& localPos);
  HuntingZonePetAreaInfoWidget* GetAreaInfo() const { return petAreaInfoWidget.get(); }
  const std::vector<std::unique_ptr<HuntingZonePetWidget>>& GetPetWidgets() const { return normalPetWidgetList; }

 private:
  engine::ObjectRef<engine::GameObject> parentGO;
  std::vector<std::unique_ptr<HuntingZonePetWidget>> normalPetWidgetList;
  std::unique_ptr<HuntingZonePetAreaInfoWidget> petAreaInfoWidget;
  std::optional<pb::MsgHuntingFieldDayInfoRes> msgRes;
};

class HuntingZoneRightContainer {
 public:
  explicit HuntingZoneRightContainer(engine::GameObject* _parentGO);
  void Refresh(const pb::MsgHuntingFieldDayInfoRes* _msgRes);
  void OnPreOpen();
  void OnPreClose();
  engine::UILabel* GetOpenTimeLabel() const { return openTimeLabel.Get(); }
  engine::UILabel* GetHuntingTimeLabel() const { return huntingTimeLabel.Get(); }
  HuntingZoneHightRatePetWidget* GetHightRatePetWidget() const { return hightRatePetWidget.get(); }
  HuntingZoneLowRatePetWidget* GetLowRatePetWidget() const { return lowRatePetWidget.get(); }

 private:
  engine::ObjectRef<engine::GameObject> parentGO;
  engine::ObjectRef<engine::UILabel> openTimeLabel;
  engine::ObjectRef<engine::UILabel> huntingTimeLabel;
  std::unique_ptr<HuntingZoneHightRatePetWidget> hightRatePetWidget;
  std::unique_ptr<HuntingZoneLowRatePetWidget> lowRatePetWidget;
};

class HuntingZoneDownContainer {
 public:
  static constexpr std::uint32_t kTicketItemId = 300000;

  explicit HuntingZoneDownContainer(engine::GameObject* _parentGO);
  void Refresh(const pb::MsgHuntingFieldDayInfoRes* _msgRes);
  void onEnterHuntingZone();
  bool isInTime() const;
  engine::UILabel* GetTicketLabel() const { return enterTicketNumberLabel.Get(); }
  engine::GameObject* GetActivityInfoButton() const { return activityInfoButton.Get(); }

 private:
  engine::ObjectRef<engine::GameObject> parentGO;
  engine::ObjectRef<engine::UISprite> enterTicketSprite;
  engine::ObjectRef<engine::UILabel> enterTicketNumberLabel;
  engine::ObjectRef<engine::GameObject> activityInfoButton;
  std::optional<pb::MsgHuntingFieldDayInfoRes> msgRes;
};

class HuntingZoneUI : public TBaseUI<HuntingZoneUI> {
 public:
  HuntingZoneUI();
  ~HuntingZoneUI() override;

  // Loads the template and asks for the day information; the reply opens the screen.
  static void ShowUI();

  void OnInitUICtrl() override;
  void OnPreOpen() override;
  void OnAfterOpen() override;
  void OnPreClose() override;
  void Release() override;

  void OnDayInfoResAction(const pb::MsgHuntingFieldDayInfoRes& _msg);
  void OnInfoUpdateAction(const pb::MsgHuntingFieldInfoSync& _msg);
  void OnItemSyncAction();

  const pb::MsgHuntingFieldDayInfoRes* GetMsgRes() const { return msgRes ? &*msgRes : nullptr; }
  HuntingZoneLeftContainer* GetLeftContainer() const { return leftContainer.get(); }
  HuntingZoneRightContainer* GetRightContainer() const { return rightContainer.get(); }
  HuntingZoneDownContainer* GetDownContainer() const { return downContainer.get(); }

 private:
  void subscribe();
  void unsubscribe();

  std::unique_ptr<MainUIBackWidget> backWidget;
  std::unique_ptr<HuntingZoneLeftContainer> leftContainer;
  std::unique_ptr<HuntingZoneRightContainer> rightContainer;
  std::unique_ptr<HuntingZoneDownContainer> downContainer;
  std::optional<pb::MsgHuntingFieldDayInfoRes> msgRes;
  bool subscribed = false;
  bool itemSubscribed = false;
};

class HuntingActivityInfoUI : public TBaseUI<HuntingActivityInfoUI> {
 public:
  static constexpr std::int32_t kHuntingActivityType = 11;
  void OnInitUICtrl() override;
};

class HuntingInfoUI : public TBaseUI<HuntingInfoUI> {
 public:
  void OnInitUICtrl() override;
  void OnAfterOpen() override;
};
