#pragma once
// The league's match and waiting screens, shared by every league kind. Neither knows a league: the
// match screen delegates to the match handler registered under the name of the opener's handler
// type (the first registration of a name stays), the waiting screen to the waiting handler of the
// opener's type (a registration replaces). The same-server pair registers itself at set-up; other
// leagues register theirs before they open the screens. The match and success and ready screens
// follow. Main thread only.
#include <any>
#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "core/services/time_mgr.h"
#include "core/services/type_name.h"
#include "engine/core/object.h"
#include "hotfix/adaptor/feature_interfaces/i_pvp_league_match_handler.h"
#include "hotfix/adaptor/feature_interfaces/i_pvp_league_waiting_handler.h"
#include "proto/msg_types.h"
#include "ui/base_ui.h"

namespace engine {
class GameObject;
class UILabel;
class UISprite;
}  // namespace engine
class CommonBgWidget;
class PlayerGradeContainer;
class PvpLeagueAllPetContainer;
class PvpLeaguePetTeamContainer;

class PvpLeagueMatchUI : public TBaseUI<PvpLeagueMatchUI> {
 public:
  PvpLeagueMatchUI();
  ~PvpLeagueMatchUI() override;

  void ShowUI(const std::string& _handlerType, std::vector<std::any> _args = {});
  template <class T>
  void ShowUI(std::vector<std::any> _args = {}) {
    ShowUI(DemangledTypeName(typeid(T)), std::move(_args));
  }
  const std::vector<std::any>& GetArgs() const { return cutomArguments; }
  // False when the name is registered already (the first handler stays).
  bool RegMatchHandler(const std::string& _handlerType, std::shared_ptr<IPvpLeagueMatchHandler> _handler);
  void UnRegMatchHandler(const std::string& _handlerType);
  // Null while the opening's type has no handler.
  IPvpLeagueMatchHandler* GetCurLeageMatchHandler() const;
  const std::string& GetCurType() const { return curType; }
  std::int32_t GetPageIndex() const;
  std::vector<pb::MsgPetInfo> GetTeamPetList(std::int32_t _pageIndex) const;
  std::vector<pb::MsgPetInfo> GetCurTeamPetList() const { return GetTeamPetList(GetPageIndex()); }
  // The ids of the shown team's pets, in order.
  std::vector<std::uint64_t> GetCurTeamPetIds() const;
  PvpLeaguePetTeamContainer* GetCurPetTeamContainer() const { return petTeamContainer.get(); }
  PvpLeagueAllPetContainer* GetAllPetContainer() const { return allPetContainer.get(); }
  void Refresh();
  void OnPetTeamInfoAction() { Refresh(); }
  // The player panel the same-server handler draws: head, win rate, wins, fight power, grade.
  void RefreshPlayerPanel(std::uint32_t _headImage, std::uint32_t _wins, std::uint32_t _losses, std::uint32_t _fightPower,
                          std::optional<std::uint32_t> _grade);
  // The cross league shows no grade on this panel.
  void SetPlayerGradeVisible(bool _visible);

  void OnInitUICtrl() override;
  void OnPreOpen() override;
  void OnPreClose() override;

  engine::UILabel* GetWinRateLabel() const { return winRateLabel.Get(); }
  engine::UILabel* GetWinNumberLabel() const { return windNumberLabel.Get(); }
  engine::UILabel* GetFightPowerLabel() const { return fightPowerLabel.Get(); }

 private:
  void onStartMatchButtonClicked();

  std::unique_ptr<CommonBgWidget> commonBgWidget;
  std::unique_ptr<PvpLeagueAllPetContainer> allPetContainer;
  std::unique_ptr<PvpLeaguePetTeamContainer> petTeamContainer;
  engine::ObjectRef<engine::UISprite> playerHeadSprite;
  engine::ObjectRef<engine::UILabel> winRateLabel;
  engine::ObjectRef<engine::GameObject> winRateBody;
  engine::ObjectRef<engine::UILabel> windNumberLabel;
  engine::ObjectRef<engine::GameObject> winNumberBody;
  engine::ObjectRef<engine::UILabel> fightPowerLabel;
  std::unique_ptr<PlayerGradeContainer> playerGradeContainer;
  engine::ObjectRef<engine::UILabel> buttonName;
  std::vector<std::any> cutomArguments;
  std::map<std::string, std::shared_ptr<IPvpLeagueMatchHandler>> pvpLeagueHandlerDict;
  std::string curType;
  std::uint64_t leagueTeamToken = 0;
  std::uint64_t crossTeamToken = 0;
};

class PvpLeagueMatchWaitingUI : public TBaseUI<PvpLeagueMatchWaitingUI>, public ITimeModule {
 public:
  static constexpr std::uint32_t kMaxDots = 6;

  PvpLeagueMatchWaitingUI();
  ~PvpLeagueMatchWaitingUI() override;

  void ShowUI(const std::string& _handlerType);
  template <class T>
  void ShowUI() {
    ShowUI(DemangledTypeName(typeid(T)));
  }
  void RegisterWaitingHandle(const std::string& _handlerType, std::shared_ptr<IPvpLeagueWaitingHandler> _handler);
  void UnregisterWaitingHandle(const std::string& _handlerType);
  IPvpLeagueWaitingHandler* getWaitingHandle() const;
  std::uint32_t GetPointNumber() const { return pointNumber; }
  engine::UILabel* GetPointLabel() const { return pointLabel.Get(); }
  void OnGiveUpClicked();

  void OnInitUICtrl() override;
  void OnPreOpen() override;
  void OnPreClose() override;
  void Release() override;
  void OnTimeEvent(eTimeEventType _eTET) override;

 private:
  engine::ObjectRef<engine::UILabel> pointLabel;
  engine::ObjectRef<engine::GameObject> giveUpButton;
  std::uint32_t pointNumber = 0;
  std::map<std::string, std::shared_ptr<IPvpLeagueWaitingHandler>> pvpWaitingHandlerDict;
  std::string curType;
};

// Found but never filled; give up hides it and fight does nothing. Nothing opens it.
class PvpLeagueMatchSuccessUI : public TBaseUI<PvpLeagueMatchSuccessUI> {
 public:
  void ShowUI() { SetVisible(true, false); }
  void OnInitUICtrl() override;
};

// A screen with no behaviour of its own; nothing opens it.
class PvpLeagueReadyUI : public TBaseUI<PvpLeagueReadyUI> {};
