/*
 * Runs the league's match, waiting and success screens. The first two keep a map from handler type
 * name to handler; ShowUI stores the name in curType and then makes the screen visible, and later
 * steps look the handler up by that name. The match screen passes opening, redraw, start and close
 * to its handler and redraws when either league manager reports a team change. The waiting screen
 * animates dots on the second tick, closes itself once the fight stage is reached and hands giving
 * up to its handler.
 */
#include "pvp/league/ui/pvp_league_match_ui.h"

#include <string>

#include "core/loop/stage_mgr.h"
#include "core/util/engine_extends.h"
#include "engine/core/game_object.h"
#include "engine/ui/ui_widget.h"
#include "fmt/format.h"
#include "pvp/cross/cross_pvp_league_handlers.h"
#include "pvp/cross/cross_pvp_league_mgr.h"
#include "pvp/league/normal_pvp_league_handlers.h"
#include "pvp/league/pvp_league_mgr.h"
#include "pvp/league/ui/pvp_league_pet_containers.h"
#include "config/tools/msg_cfg_tool.h"
#include "ui/dialog/common_ui_tool.h"
#include "ui/dialog/ui_logic_tool_mgr.h"
#include "ui/widgets/common_bg_widget.h"
#include "world/player/player_grade_widgets.h"

namespace {

// Must equal the demangled type name the constructor registers for the cross handler, because
// OnPreOpen compares curType with it to pick the reply that ends the press lock.
const std::string kCrossMatchHandler = "CrossPvpLeagueMatchHandler";

}  // namespace

// ---- match screen ----

PvpLeagueMatchUI::PvpLeagueMatchUI() : curType(DemangledTypeName(typeid(NormalPvpLeagueMatchHandler))) {
  // The same-server handler is there from the screen's creation; other leagues add theirs.
  RegMatchHandler(curType, std::make_shared<NormalPvpLeagueMatchHandler>(this));
  RegMatchHandler(DemangledTypeName(typeid(CrossPvpLeagueMatchHandler)), std::make_shared<CrossPvpLeagueMatchHandler>(this));
}
PvpLeagueMatchUI::~PvpLeagueMatchUI() = default;

// The type and arguments are stored before SetVisible because the opening step reads curType to
// choose the handler and the reply message.
void PvpLeagueMatchUI::ShowUI(const std::string& _handlerType, std::vector<std::any> _args) {
  curType = _handlerType;
  cutomArguments = std::move(_args);
  SetVisible(true, false);
}

bool PvpLeagueMatchUI::RegMatchHandler(const std::string& _handlerType, std::shared_ptr<IPvpLeagueMatchHandler> _handler) {
  if (!_handler) return false;
  // try_emplace leaves an existing entry untouched and reports false through second, so a later
  // registration cannot displace a handler that is in use.
  return pvpLeagueHandlerDict.try_emplace(_handlerType, std::move(_handler)).second;
}

void PvpLeagueMatchUI::UnRegMatchHandler(const std::string& _handlerType) { pvpLeagueHandlerDict.erase(_handlerType); }

// Looked up afresh on each call, so unregistering takes effect at once. The map keeps ownership;
// callers should not hold the raw pointer across an UnRegMatchHandler.
IPvpLeagueMatchHandler* PvpLeagueMatchUI::GetCurLeageMatchHandler() const {
  const auto it = pvpLeagueHandlerDict.find(curType);
  return it == pvpLeagueHandlerDict.end() ? nullptr : it->second.get();
}

// Page 0 stands in until OnInitUICtrl has built the team container.
std::int32_t PvpLeagueMatchUI::GetPageIndex() const { return petTeamContainer ? petTeamContainer->GetPageIndex() : 0; }

std::vector<std::uint64_t> PvpLeagueMatchUI::GetCurTeamPetIds() const {
  IPvpLeagueMatchHandler* handler = GetCurLeageMatchHandler();
  return handler != nullptr ? handler->GetTeamPetIds(GetPageIndex()) : std::vector<std::uint64_t>{};
}

std::vector<pb::MsgPetInfo> PvpLeagueMatchUI::GetTeamPetList(std::int32_t _pageIndex) const {
  IPvpLeagueMatchHandler* handler = GetCurLeageMatchHandler();
  if (handler == nullptr) return {};
  // A handler may answer nullopt for a page; callers get an empty list then, the same as with no
  // handler, and cannot tell the two apart.
  return handler->GetTeamPetList(_pageIndex).value_or(std::vector<pb::MsgPetInfo>{});
}

void PvpLeagueMatchUI::Refresh() {
  if (IPvpLeagueMatchHandler* handler = GetCurLeageMatchHandler()) handler->Refresh();
}

void PvpLeagueMatchUI::OnInitUICtrl() {
  engine::GameObject* root = parentGO.Get();
  if (engine::GameObject* bg = EngineExtends::FindChildWithPath(root, "BgContainer")) commonBgWidget = std::make_unique<CommonBgWidget>(bg, this);
  allPetContainer = std::make_unique<PvpLeagueAllPetContainer>(EngineExtends::FindChildWithPath(root, "LeftContainer"), this);
  // A change reported by the team container redraws the all-pet list, so its team marks follow.
  // The callback reads the member when it runs, hence the null check there.
  petTeamContainer = std::make_unique<PvpLeaguePetTeamContainer>(EngineExtends::FindChildWithPath(root, "RightContainer/FightContainer"), this,
                                                                 [this] { if (allPetContainer) allPetContainer->Refresh(false); });
  playerHeadSprite = GetChildControl<engine::UISprite>("RightContainer/PlayerContainer/HeadBgSprite/HeadSprite");
  if (engine::GameObject* grade = EngineExtends::FindChildWithPath(root, "RightContainer/PlayerContainer/PlayerGradeContainer")) {
    playerGradeContainer = std::make_unique<PlayerGradeContainer>(grade);
  }
  winRateBody = EngineExtends::FindChildWithPath(root, "RightContainer/PlayerContainer/WinRateTitleLabel");
  winRateLabel = GetChildControl<engine::UILabel>("RightContainer/PlayerContainer/WinRateTitleLabel/WinRateLabel");
  winNumberBody = EngineExtends::FindChildWithPath(root, "RightContainer/PlayerContainer/WinNumberTitleLabel");
  windNumberLabel = GetChildControl<engine::UILabel>("RightContainer/PlayerContainer/WinNumberTitleLabel/WinNumberLabel");
  fightPowerLabel = GetChildControl<engine::UILabel>("RightContainer/PlayerContainer/FightPower/FightPowerLabel");
  buttonName = GetChildControl<engine::UILabel>("RightContainer/StartMatchButton/Label");
}

void PvpLeagueMatchUI::onStartMatchButtonClicked() {
  if (IPvpLeagueMatchHandler* handler = GetCurLeageMatchHandler()) {
    handler->OnStartMatchButtonClicked();
  } else {
    // Without a handler no start request goes out, so no reply would come to end the press lock;
    // the press is reported as refused instead.
    UILogicToolMgr::Instance().MarkRequestRefused();
  }
}

void PvpLeagueMatchUI::OnPreOpen() {
  BaseUI::OnPreOpen();
  // The press lock waits for the start reply of the opening's own league.
  const MsgTypes reply = curType == kCrossMatchHandler ? MSG_CROSSPVPLEAGUE_START_SEARCH_RES : MSG_PVPLEAGUE_START_SEARCH_RES;
  // Bound on each opening, not in OnInitUICtrl, because the reply to wait for depends on the
  // curType of this opening.
  UILogicToolMgr::Instance().SetButtonEvent_MsgCallbackResumeNormal(
      parentGO.Get(), "RightContainer/StartMatchButton", [this] { onStartMatchButtonClicked(); }, reply, nullptr);
  if (engine::UILabel* label = buttonName.Get()) label->SetText(MsgCfgTool::GetMsgByMsgId("PvpLeagueMatchUI_0"));
  // The panel is put back to its full form before the handler's OnPreOpen, so parts hidden by a
  // handler in one opening do not stay hidden for another league's. Doing this after the handler
  // would undo its choices.
  if (engine::GameObject* go = winRateBody.Get()) go->SetActive(true);
  if (engine::GameObject* go = winNumberBody.Get()) go->SetActive(true);
  SetPlayerGradeVisible(true);
  if (IPvpLeagueMatchHandler* handler = GetCurLeageMatchHandler()) {
    // The handler prepares itself first and draws second; Refresh may rely on what OnPreOpen set
    // up.
    handler->OnPreOpen();
    handler->Refresh();
  }
  PvpLeagueMgr& league = PvpLeagueMgr::Instance();
  // Removing the old token before adding keeps a single subscription even if the screen is opened
  // again without a close in between. Both managers are watched whichever league is shown, and
  // either one redraws the current handler.
  league.OnPetTeamInfoAction.Remove(leagueTeamToken);
  leagueTeamToken = league.OnPetTeamInfoAction.Add([this] { OnPetTeamInfoAction(); });
  CrossPvpLeagueMgr& cross = CrossPvpLeagueMgr::Instance();
  cross.OnPetTeamInfoAction.Remove(crossTeamToken);
  crossTeamToken = cross.OnPetTeamInfoAction.Add([this] { OnPetTeamInfoAction(); });
}

void PvpLeagueMatchUI::OnPreClose() {
  // The handler hears of the close first, while the opening arguments are still there for it to
  // read through GetArgs.
  if (IPvpLeagueMatchHandler* handler = GetCurLeageMatchHandler()) handler->OnPreClose();
  PvpLeagueMgr::Instance().OnPetTeamInfoAction.Remove(leagueTeamToken);
  // Zero marks that no subscription is held, matching the fields' initial value.
  leagueTeamToken = 0;
  CrossPvpLeagueMgr::Instance().OnPetTeamInfoAction.Remove(crossTeamToken);
  crossTeamToken = 0;
  cutomArguments.clear();
}

void PvpLeagueMatchUI::RefreshPlayerPanel(std::uint32_t _headImage, std::uint32_t _wins, std::uint32_t _losses,
                                          std::uint32_t _fightPower, std::optional<std::uint32_t> _grade) {
  CommonUITool::SetPlayerHeadSprite(playerHeadSprite.Get(), _headImage);
  if (engine::UILabel* label = winRateLabel.Get()) label->SetText(fmt::format("{}%", PvpLeagueMgr::WinRate(_wins, _losses)));
  if (engine::UILabel* label = windNumberLabel.Get()) label->SetText(std::to_string(_wins));
  if (engine::UILabel* label = fightPowerLabel.Get()) label->SetText(std::to_string(_fightPower));
  // A missing grade leaves the widget's last content in place; hiding it is the job of
  // SetPlayerGradeVisible.
  if (_grade && playerGradeContainer) playerGradeContainer->Refresh(*_grade);
}

void PvpLeagueMatchUI::SetPlayerGradeVisible(bool _visible) {
  if (playerGradeContainer) playerGradeContainer->SetVisible(_visible);
}

// ---- waiting screen ----

PvpLeagueMatchWaitingUI::PvpLeagueMatchWaitingUI() : curType(DemangledTypeName(typeid(NormalPvpLeagueWaitingHandler))) {
  RegisterWaitingHandle(curType, std::make_shared<NormalPvpLeagueWaitingHandler>());
  RegisterWaitingHandle(DemangledTypeName(typeid(CrossPvpLeagueWaitingHandler)), std::make_shared<CrossPvpLeagueWaitingHandler>());
}
PvpLeagueMatchWaitingUI::~PvpLeagueMatchWaitingUI() = default;

void PvpLeagueMatchWaitingUI::Release() {
  BaseUI::Release();
  // Pairs with the Init loop in OnInitUICtrl and covers each registered handler, not just that of
  // the last opening.
  for (auto& [type, handler] : pvpWaitingHandlerDict) handler->Release();
}

void PvpLeagueMatchWaitingUI::ShowUI(const std::string& _handlerType) {
  curType = _handlerType;
  SetVisible(true, false);
}

void PvpLeagueMatchWaitingUI::RegisterWaitingHandle(const std::string& _handlerType, std::shared_ptr<IPvpLeagueWaitingHandler> _handler) {
  // Assignment through the map replaces an earlier handler of the same name, unlike the match
  // screen's registry. A null handler is ignored and leaves the earlier one in place.
  if (_handler) pvpWaitingHandlerDict[_handlerType] = std::move(_handler);
}

void PvpLeagueMatchWaitingUI::UnregisterWaitingHandle(const std::string& _handlerType) { pvpWaitingHandlerDict.erase(_handlerType); }

IPvpLeagueWaitingHandler* PvpLeagueMatchWaitingUI::getWaitingHandle() const {
  const auto it = pvpWaitingHandlerDict.find(curType);
  return it == pvpWaitingHandlerDict.end() ? nullptr : it->second.get();
}

void PvpLeagueMatchWaitingUI::OnInitUICtrl() {
  // Set up with the enter-game screens, so the handlers follow the searches from then on.
  for (auto& [type, handler] : pvpWaitingHandlerDict) handler->Init();
  pointLabel = GetChildControl<engine::UILabel>("ContentContainer/MatchTitleLabel/PointLabel");
  giveUpButton = EngineExtends::FindChildWithPath(parentGO.Get(), "GiveupButton");
  // Starts with the same-server reply; OnPreOpen binds the button again with the reply that fits
  // the league being opened.
  UILogicToolMgr::Instance().SetButtonEvent_MsgCallbackResumeNormal(parentGO.Get(), "GiveupButton", [this] { OnGiveUpClicked(); },
                                                                    MSG_PVPLEAGUE_CANCEL_SEARCH_RES, nullptr);
}

void PvpLeagueMatchWaitingUI::OnGiveUpClicked() {
  // The handler acts first, then the screen hides without waiting for the server's answer. It
  // hides even when no handler is registered, so the player is not stuck on it.
  if (IPvpLeagueWaitingHandler* handler = getWaitingHandle()) handler->GiveUpBtnClicked();
  SetVisible(false, false);
}

void PvpLeagueMatchWaitingUI::OnPreOpen() {
  BaseUI::OnPreOpen();
  // Second ticks are needed only while the screen is open; OnPreClose takes the registration back.
  TimeMgr::Instance().RegisterTimeModule(this);
  // The counter and the label are cleared together, so the first tick shows one dot rather than
  // continuing an earlier search's row.
  pointNumber = 0;
  if (engine::UILabel* label = pointLabel.Get()) label->SetText("");
  IPvpLeagueWaitingHandler* handler = getWaitingHandle();
  // With no handler the button is hidden, as there would be nothing to carry out the cancel.
  if (engine::GameObject* button = giveUpButton.Get()) button->SetActive(handler != nullptr && handler->IsGiveUpButtonVisible());
  // The give-up's lock waits for the cancel reply of the opening's own league.
  const MsgTypes reply = curType == DemangledTypeName(typeid(CrossPvpLeagueWaitingHandler)) ? MSG_CROSSPVPLEAGUE_CANCEL_SEARCH_RES
                                                                                             : MSG_PVPLEAGUE_CANCEL_SEARCH_RES;
  UILogicToolMgr::Instance().SetButtonEvent_MsgCallbackResumeNormal(parentGO.Get(), "GiveupButton", [this] { OnGiveUpClicked(); }, reply,
                                                                    nullptr);
}

void PvpLeagueMatchWaitingUI::OnPreClose() { TimeMgr::Instance().UnRegisterTimeModule(this); }

void PvpLeagueMatchWaitingUI::OnTimeEvent(eTimeEventType _eTET) {
  // Other tick kinds are dropped, otherwise a minute tick would add an extra dot.
  if (_eTET != eTimeEventType::eTET_Second) return;
  // The server started the battle: the search is over.
  if (StageMgr::Instance().GetCurrentGameStage() == eGameStage::eGS_Fight) {
    SetVisible(false, false);
    return;
  }
  // With kMaxDots at 6, a count of 5 goes to 6, and 6 would become 7 and so returns to 0. The
  // cycle thus has seven steps, one of them an empty label.
  pointNumber = pointNumber + 1 > kMaxDots ? 0 : pointNumber + 1;
  if (engine::UILabel* label = pointLabel.Get()) label->SetText(std::string(pointNumber, '.'));
}

// ---- success screen ----

void PvpLeagueMatchSuccessUI::OnInitUICtrl() {
  // Neither callback sends a request, so no particular reply type is named for the buttons.
  UILogicToolMgr& tools = UILogicToolMgr::Instance();
  tools.SetButtonEvent_MsgCallbackResumeNormal(parentGO.Get(), "ButtonContainer/GiveupButton", [this] { SetVisible(false, false); },
                                               MSG_UNKNOWN, nullptr);
  tools.SetButtonEvent_MsgCallbackResumeNormal(parentGO.Get(), "ButtonContainer/FightButton", [] {}, MSG_UNKNOWN, nullptr);
}
