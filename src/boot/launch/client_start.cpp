#include "boot/launch/client_start.h"

#include "boot/launch/bundle_scene_source.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <fstream>
#include <random>
#include <stdexcept>

#include <fmt/format.h>

#include <nlohmann/json.hpp>

#include "assets/path/resource_path.h"
#include "boot/data/game_data_center.h"
#include "boot/launch/launch.h"
#include "boot/launch/link_scene.h"
#include "boot/state/start_up_flow.h"
#include "config/framework/config_init_mgr.h"
#include "config/framework/config_mgr.h"
#include "config/framework/config_text_source.h"
#include "config/framework/config_utility.h"
#include "config/tools/msg_cfg_tool.h"
#include "core/loop/define_constants.h"
#include "core/loop/loop_ports.h"
#include "core/loop/stage_mgr.h"
#include "core/services/co_delegator.h"
#include "core/services/local_save.h"
#include "core/services/local_save_def.h"
#include "core/util/hotfix_hook.h"
#include "engine/core/game_object.h"
#include "engine/core/world.h"
#include "engine/log/log.h"
#include "engine/native/native_sdk.h"
#include "engine/scene/scene_data.h"
#include "engine/scene/scene_manager.h"
#include "engine/storage/storage.h"
#include "engine/time/frame_driver.h"
#include "net/manager/net_mgr.h"
#include "net/parse_or_log.h"
#include "proto/bike.pb.h"
#include "proto/charge.pb.h"
#include "proto/common_store.pb.h"
#include "proto/currency.pb.h"
#include "proto/guild_economy.pb.h"
#include "proto/guild_pvp.pb.h"
#include "proto/level_reward.pb.h"
#include "proto/pay_activity.pb.h"
#include "proto/pet_growth.pb.h"
#include "proto/rank.pb.h"
#include "proto/store.pb.h"
#include "proto/stylish.pb.h"
#include "proto/welfare.pb.h"
#include "ui/base_ui.h"
#include "ui/dialog/confirm_box_ui.h"
#include "ui/ui_mgr.h"

namespace {

// The table loader as the stage switch and the start-up flow see it.
class ConfigStageTables final : public IStageTables {
 public:
  engine::Routine LoadingConfig() override { return ConfigMgr::Instance().LoadingConfig(); }
  Event<>& OnLoadAllConfigFinishedAction() override { return ConfigMgr::Instance().OnLoadAllConfigFinishedAction; }
  bool IsBackThreadLoadedFinished() override { return ConfigInitMgr::Instance().IsBackThreadLoadedFinished(); }
  void LoadMostCostTimeCfg() override { ConfigInitMgr::Instance().LoadMostCostTimeCfg(); }
};

// Message handlers by type, as the core's loop managers register them: the network manager's.
class NetMsgHub final : public IMsgHub {
 public:
  std::uint64_t RegMsgAction(std::int32_t msgType, Handler handler) override {
    return NetMgr::Instance().RegMsgAction(static_cast<MsgTypes>(msgType), std::move(handler));
  }
  void UnRegMsgAction(std::int32_t msgType, std::uint64_t token) override {
    if (NetMgr::HasInstance()) NetMgr::Instance().UnRegMsgAction(static_cast<MsgTypes>(msgType), token);
  }
};

// The start-up host of the client: the default dialogs and bundle update, with the resource
// address the backend gave handed to the bundle layer before the update starts.
class ClientStartUpHost final : public IStartUpHost {
 public:
  explicit ClientStartUpHost(IStartUpHost& inner) : inner(inner) {}
  void ShowRetryDialog(std::function<void()> onRetry) override { inner.ShowRetryDialog(std::move(onRetry)); }
  void QuitApplication() override { inner.QuitApplication(); }
  void StartBundleUpdate(bool vest) override {
    const std::string& resUrl = GameDataCenter::Instance().gameClientInfo().resUrl;
    if (!resUrl.empty()) ResourcePath::SetResUrl(resUrl);
    inner.StartBundleUpdate(vest);
  }

 private:
  IStartUpHost& inner;
};

constexpr const char* kUIRootName = "UI Root";

// The platform login request of the SDK bridge.
constexpr std::int32_t kSdkLoginMainId = 11;
constexpr std::int32_t kSdkLoginSubId = 1;
// The SDK's buy request (group 3, request 2).
constexpr std::int32_t kSdkBuyMainId = 3;
constexpr std::int32_t kSdkBuySubId = 2;

// The headless device's own account name: made once from random bits, then read back. A file
// that is there but gives no id is not replaced: a new id would be a new account, and the old
// role would be out of reach.
constexpr std::size_t kMaxDeviceIdBytes = 128;

std::string DeviceAccountId(const std::filesystem::path& dataDir) {
  const std::filesystem::path file = dataDir / "device-id";
  std::error_code ec;
  if (std::filesystem::exists(file, ec) || ec) {
    std::ifstream in(file);
    std::string id;
    if (in) std::getline(in, id);
    if (!id.empty() && id.back() == '\r') id.pop_back();
    if (!in && !in.eof()) {
      throw std::runtime_error("cannot read the device id in " + file.string() +
                               "; it names this device's account, so it was left as it is");
    }
    if (id.find_first_not_of(" \t") == std::string::npos) {
      throw std::runtime_error("the device id in " + file.string() +
                               " is empty; it names this device's account, so it was left as it is "
                               "(put the id back, or delete the file to start as a new player)");
    }
    // An id is one word of printable text; anything else is a damaged file, not an account.
    if (id.size() > kMaxDeviceIdBytes ||
        std::any_of(id.begin(), id.end(), [](char c) { return c <= ' ' || c > '~'; })) {
      throw std::runtime_error("the device id file " + file.string() +
                               " does not hold an id (it is damaged); it names this device's account, so it was left "
                               "as it is (put the id back, or delete the file to start as a new player)");
    }
    // An older build left it readable by all; it logs this device in.
    if (const auto perms = std::filesystem::status(file, ec).permissions();
        !ec && (perms & (std::filesystem::perms::group_all | std::filesystem::perms::others_all)) != std::filesystem::perms::none) {
      if (::chmod(file.c_str(), 0600) == 0) {
        ELOG_INFO("client: {} was readable by others; now only its owner may read it", file.string());
      } else {
        ELOG_WARN("client: {} is readable by others and cannot be made private: {}", file.string(), std::strerror(errno));
      }
    }
    return id;
  }
  std::random_device random;
  std::string id = "device-";
  for (int i = 0; i < 4; ++i) id += fmt::format("{:08x}", random());
  // The id logs this device in, so only its owner may read it (as the developer token).
  const std::string line = id + "\n";
  const int fd = ::open(file.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0600);
  const bool written = fd >= 0 && ::fchmod(fd, 0600) == 0 && ::write(fd, line.data(), line.size()) == static_cast<ssize_t>(line.size());
  if (fd >= 0 && ::close(fd) != 0) throw std::runtime_error("cannot write the device id to " + file.string());
  if (!written) throw std::runtime_error("cannot write the device id to " + file.string());
  return id;
}

// A full disk ends the run: the start-up's box says so and its button quits with a failing status
// (at once when no box is there yet). The next start on a disk with room goes on where this one was,
// as every store write is whole or not at all.
void TellDiskFull(const std::string& what) {
  StartUpFlow& flow = StartUpFlow::Instance();
  if (flow.exitStatus != 0) return;
  flow.exitStatus = 1;
  ELOG_ERROR("client: the disk is full ({}); the client stops, free some room and start it again", what);
  ConfirmBoxUI* box = ConfirmBoxUI::Instance();
  if (box == nullptr) {
    flow.quitRequested = true;
    return;
  }
  box->ShowMsgBoxUI(eMessageBoxType::eMBT_Ok, PreMsgCfgTool::GetMessage("TirqSDKGameOrderIdMgr_3", "ERROR"),
                    PreMsgCfgTool::GetMessage("DiskFull", "The device's storage is full. Free some space, then start the game again."),
                    PreMsgCfgTool::GetMessage("VersionUI_UpdateForcedExit", "QUIT"), "",
                    [] { StartUpFlow::Instance().Host().QuitApplication(); }, nullptr);
}

// A folder the client cannot write in would lose every setting and download: said at once.
void CheckWritable(const std::filesystem::path& folder) {
  const std::filesystem::path probe = folder / ".write-check";
  {
    std::ofstream out(probe, std::ios::trunc);
    out << "ok\n";
    out.flush();
    if (out) {
      out.close();
      std::error_code ec;
      std::filesystem::remove(probe, ec);
      if (!ec) return;
    }
  }
  throw std::runtime_error("the data folder " + folder.string() + " is not writable");
}

}  // namespace

const char* ClientStart::StageName(eGameStage stage) {
  HOTFIX_STATIC_RET(ClientStart, StageName, stage);
  switch (stage) {
    case eGS_Launch: return "eGS_Launch";
    case eGS_Login: return "eGS_Login";
    case eGS_Main: return "eGS_Main";
    case eGS_Fight: return "eGS_Fight";
    case eGS_Lottery: return "eGS_Lottery";
    case eGS_SelectRole: return "eGS_SelectRole";
    case eGS_SelectPet: return "eGS_SelectPet";
    default: return "eGS_Cnt";
  }
}

// In a unity batch this file counts as a header of the batch's unit, and GCC then takes a field
// of a file-local type for a leak of internal linkage; compiled alone it does not.
#pragma GCC diagnostic push
#if !defined(__clang__)
#pragma GCC diagnostic ignored "-Wsubobject-linkage"
#endif
struct ClientStart::Held {
  std::shared_ptr<ConfigStageTables> tables = std::make_shared<ConfigStageTables>();
  std::shared_ptr<NetMsgHub> net = std::make_shared<NetMsgHub>();
  bool subscribed = false;
  // The start-up state last recorded, so each one is recorded once, when it is entered.
  std::unique_ptr<ClientStartUpHost> host;
  const IState* startUpState = nullptr;
  std::string startUpName;
};
#pragma GCC diagnostic pop

ClientStart::ClientStart() : held(std::make_unique<Held>()) {
  HOTFIX_CTOR(ClientStart, ctor);
}

ClientStart::~ClientStart() {
  if (LoopPorts::Get().tables == held->tables) LoopPorts::Get().tables.reset();
  if (LoopPorts::Get().net == held->net) LoopPorts::Get().net.reset();
  if (held->host != nullptr && StartUpFlow::HasInstance() && &StartUpFlow::Instance().Host() == held->host.get()) {
    StartUpFlow::Instance().SetHost(nullptr);
  }
}

void ClientStart::RegisterSceneComponentTypes() {
  HOTFIX_STATIC_VOID(ClientStart, RegisterSceneComponentTypes);
  engine::SceneComponentTypes::Register<CoDelegator>("CoDelegator");
  engine::SceneComponentTypes::Register<LinkScene>("LinkScene");
  engine::SceneComponentTypes::Register<Launch>("Launch");
  engine::SceneComponentTypes::Register<VaskLaunch>("VaskLaunch");
}

void ClientStart::Prepare(const ClientStartOptions& options) {
  HOTFIX_VOID(ClientStart, Prepare);
  namespace fs = std::filesystem;
  const fs::path data = fs::absolute(options.dataDir);
  for (const char* sub : {"storage", "data", "persistent", "cache"}) {
    fs::create_directories(data / sub);
    CheckWritable(data / sub);
  }
  const std::string device = DeviceAccountId(data);
  engine::storage::Storage::SetDiskFullHandler(TellDiskFull);
  engine::storage::Storage::UseFiles({data / "storage", std::nullopt});
  DefineConstants::LoadSettings();
  // An address given at start wins over the one a backend reported on an earlier run; with none
  // given, the stored one still serves.
  if (!options.backendUrl.empty()) LocalSave::DeleteKey(LocalSaveDef::WEB_PHP_URL);
  ResourcesPath::SetDeviceFolders({(data / "data").string(), fs::absolute(options.packageDir).string(),
                                   (data / "persistent").string(), (data / "cache").string()});

  RegisterSceneComponentTypes();
  // Every stage's scene ships in its scene bundle; only the scenes that run before the bundle
  // update are built into the app.
  engine::SceneManager::SetSceneSource(std::make_shared<BundleSceneSource>(
      std::make_shared<engine::DirSceneSource>(options.contentDir / "scenes"), std::set<std::string>{"Link", "Launch", "VaskLaunch"}));
  ConfigUtility::SetTextSource(std::make_shared<DirConfigTextSource>(options.contentDir / "tables"));
  LoopPorts::Get().tables = held->tables;
  if (LoopPorts::Get().net == nullptr) LoopPorts::Get().net = held->net;
  if (held->host == nullptr) {
    held->host = std::make_unique<ClientStartUpHost>(StartUpFlow::Instance().Host());
    StartUpFlow::Instance().SetHost(held->host.get());
  }
  // No publisher's SDK runs behind a headless client: its start-up steps succeed at once, and its
  // platform login names the device, whose id is kept with the device folders so that a later run
  // is the same player.
  engine::NativeSdk::Instance().UseHeadlessDevice();
  const nlohmann::json login{{"loginType", 0}, {"sdkLoginData", nlohmann::json{{"uid", device}}.dump()}};
  engine::NativeSdk::Instance().SetRule(kSdkLoginMainId, kSdkLoginSubId, engine::NativeRule::Reply(login.dump()));
  // Against the local server a person at the payment sheet answers each buy request (the play
  // command `pay`), after the local payment platform took the payment.
  if (options.backendUrl.rfind("http://127.0.0.1:", 0) == 0) {
    engine::NativeSdk::Instance().SetRule(kSdkBuyMainId, kSdkBuySubId, engine::NativeRule::Hold());
  }

  // A headless build carries no version asset bundle: its values come from the start options.
  const std::string asset = nlohmann::json{{"clientVersion", options.clientVersion},
                                           {"streamingResVersion", 1},
                                           {"platformId", options.platformId},
                                           {"channelId", options.channelId},
                                           {"channelType", options.channelType},
                                           {"GamePHPURL", options.backendUrl.empty() ? std::string(kDefaultBackendUrl)
                                                                                     : options.backendUrl}}
                                .dump();
  GameDataCenter::Instance().SetVersionAssetSource([asset] { return std::optional<std::string>(asset); });

  if (!held->subscribed) {
    held->subscribed = true;
    const std::weak_ptr<Event<const std::string&>> weak = road;
    const auto record = [weak](const std::string& line, bool told = true) {
      if (told) {
        ELOG_INFO("road: {}", line);
      } else {
        ELOG_INFO("screen: {}", line);
      }
      if (const auto event = weak.lock()) event->Invoke(line);
    };
    StageMgr::Instance().OnSwitchGameStageSuccessAction.Add(
        [record](eGameStage now, eGameStage) { record(std::string("stage ") + StageName(now)); });
    const auto screen = [record, told = std::weak_ptr(screenTold)](const char* verb, BaseUI* ui) {
      const std::string name = ui->ResourceName();
      const auto rule = told.lock();
      record(verb + (" " + name), rule == nullptr || !*rule || (*rule)(name));
    };
    UIMgr::Instance().OnOpenUIAction.Add([screen](BaseUI* ui) { screen("open", ui); });
    UIMgr::Instance().OnCloseUIAction.Add([screen](BaseUI* ui) { screen("close", ui); });
    // The battle's commands as they leave and their results as they come.
    NetMgr::Instance().OnSendMsgAction.Add([record](MsgTypes type) {
      if (type == MSG_FIGHT_USE_COMMAND) record("sent battle command");
      if (type == MSG_PET_DEGREE_QUICKWEAR_ITEM_REQ) record("sent degree wear all");
      if (type == MSG_BAGSTYLISH_BUY_REQ) record("sent fashion buy");
      if (type == MSG_WEARSTYLISH_CHANGE_REQ) record("sent fashion wear");
      if (type == MSG_PETINTIMACY_WASH_REQ) record("sent intimacy wash");
      if (type == MSG_PET_CHANGECHARACTERISTIC_DRAW_REQ) record("sent nature draw");
      if (type == MSG_PET_CHANGECHARACTERISTIC_REPLACE_REQ) record("sent nature choice");
      if (type == MSG_DROPITEM_PICKITEM_REQ) record("sent drop pick");
      if (type == MSG_EVOLVESTONEZONE_ENTER_REQ) record("sent zone enter");
      if (type == MSG_EVOLVESTONEZONE_EXIT_REQ) record("sent zone exit");
      if (type == MSG_STORE_BUY_ITEM_REQ) record("sent store buy");
      if (type == MSG_CURRENCY_BUY_GOLD_REQ) record("sent gold purchase");
      if (type == MSG_COMMONSTORE_STOREITEM_REQ) record("sent point store goods request");
      if (type == MSG_COMMONSTORE_REFRESH_REQ) record("sent point store refresh");
      if (type == MSG_DAILY_SIGN_SIGN_REQ) record("sent sign-in");
      if (type == MSG_ACCUMULATE_LOGIN_REWARD_REQ) record("sent login day claim");
      if (type == MSG_LEVEL_REWARD_GETREWARD_REQ) record("sent level reward claim");
      if (type == MSG_CHARGE_REWARD_GETREWARD_REQ) record("sent charge rebate claim");
      if (type == MSG_DIAMOND_REWARD_GETRWD_REQ) record("sent spending reward claim");
      if (type == MSG_DAYPAYACCMULATE_REQ) record("sent day-pay reward claim");
      if (type == MSG_GROWTHFUND_GETRWD_REQ) record("sent growth fund claim");
      if (type == MSG_DAILYPAYREWARD_GETREWARD_REQ) record("sent daily pay box claim");
      if (type == MSG_RANK_PAY_INFO_REQ) record("sent pay rank list request");
      if (type == MSG_RANK_PAY_EXCHANGE_REQ) record("sent pay rank exchange");
      if (type == MSG_BUY_BIKE_REQ) record("sent bike buy");
      if (type == MSG_RIDE_BIKE_REQ) record("sent bike ride");
      if (type == MSG_FESTIVALPAY_GETRWD_REQ) record("sent festival claim");
    });
    // Bike 0 is the server's refusal: nothing bought.
    NetMgr::Instance().RegMsgAction(MSG_BUY_BIKE_RES, [record](NetMsgData data) {
      const auto res = ParseOrLog<pb::MsgBuyBikeRes>(data, "road", "bike purchase reply");
      record(res && res->buycfgid() != 0 ? "received bike bought" : "received bike refused");
    });
    NetMgr::Instance().RegMsgAction(MSG_BIKE_INFO_SYNC, [record](NetMsgData) { record("received rides"); });
    NetMgr::Instance().RegMsgAction(MSG_BAGSTYLISH_ITEM_SYNC, [record](NetMsgData) { record("received fashion owned"); });
    NetMgr::Instance().RegMsgAction(MSG_BAGSTYLISH_BUY_RES, [record](NetMsgData) { record("received fashion bought"); });
    // The worn set as its nonzero slots, so a run shows what the figure wears.
    NetMgr::Instance().RegMsgAction(MSG_WEARSTYLISH_INFO_SYNC, [record](NetMsgData data) {
      std::string line = "received fashion worn";
      if (const auto sync = ParseOrLog<pb::MsgWearStylishInfoSync>(data, "road", "fashion worn push")) {
        const pb::MsgPlayerAvatarInfo& look = sync->avatarinfo();
        const auto* d = look.GetDescriptor();
        const auto* r = look.GetReflection();
        for (int i = 0; i < d->field_count(); ++i) {
          const std::uint32_t part = r->GetUInt32(look, d->field(i));
          if (part != 0) line += fmt::format(" {} {}", d->field(i)->name(), part);
        }
      }
      record(line);
    });
    // A refusal's answer names no pet (place 0:0) or nature 0, so a run tells it from the done one.
    NetMgr::Instance().RegMsgAction(MSG_PET_DEGREE_QUICKWEAR_ITEM_RES, [record](NetMsgData data) {
      const auto res = ParseOrLog<pb::MsgPetDegreeQuickWearItemRes>(data, "road", "degree wear-all reply");
      if (res) record(res->petposinfo().container() != 0 ? "received degree items worn" : "received degree wear-all refused");
    });
    NetMgr::Instance().RegMsgAction(MSG_PETINTIMACY_WASH_RES, [record](NetMsgData data) {
      const auto res = ParseOrLog<pb::MsgPetIntimacyWashRes>(data, "road", "intimacy wash reply");
      if (res) record(res->petposinfo().container() != 0 ? "received intimacy washed" : "received intimacy wash refused");
    });
    NetMgr::Instance().RegMsgAction(MSG_PET_CHANGECHARACTERISTIC_DRAW_RES, [record](NetMsgData data) {
      const auto res = ParseOrLog<pb::MsgPetChangeCharacteristicDrawRes>(data, "road", "nature draw reply");
      if (res) record(res->drawpetcharacteristic() != 0 ? "received nature drawn" : "received nature draw refused");
    });
    NetMgr::Instance().RegMsgAction(MSG_PET_CHANGECHARACTERISTIC_REPLACE_RES,
                                    [record](NetMsgData) { record("received nature chosen"); });
    NetMgr::Instance().RegMsgAction(MSG_DROPITEM_PICKITEM_RES, [record](NetMsgData) { record("received drop picked"); });
    NetMgr::Instance().RegMsgAction(MSG_FESTIVALPAY_GETRWD_RES, [record](NetMsgData data) {
      const auto res = ParseOrLog<pb::MsgFestivalPayGetRwdRes>(data, "road", "festival claim reply");
      if (res) record(fmt::format("received festival claimed group {} row {}", res->rwdtype(), res->rwdid()));
    });
    NetMgr::Instance().RegMsgAction(MSG_FESTIVALPAY_REWARDTYPE_INFO_SYNC, [record](NetMsgData data) {
      const auto res = ParseOrLog<pb::MsgFestivalPayRewardTypeInfoRes>(data, "road", "festival state");
      if (res) record(fmt::format("received festival state group {}", res->rewardtype()));
    });
    NetMgr::Instance().RegMsgAction(MSG_EVOLVESTONEZONE_ENTER_RES, [record](NetMsgData) { record("received zone entered"); });
    NetMgr::Instance().RegMsgAction(MSG_EVOLVESTONEZONE_EXIT_RES, [record](NetMsgData) { record("received zone left"); });
    NetMgr::Instance().RegMsgAction(MSG_STORE_BUY_ITEM_RES, [record](NetMsgData data) {
      const auto res = ParseOrLog<pb::MsgStoreBuyItemRes>(data, "road", "store purchase reply");
      record(fmt::format("received store bought code {}", res ? res->errorcode() : 0u));
    });
    NetMgr::Instance().RegMsgAction(MSG_STORE_BUY_ITEM_INFO_SYNC, [record](NetMsgData) { record("received store counts"); });
    NetMgr::Instance().RegMsgAction(MSG_CURRENCY_BUY_GOLD_RES, [record](NetMsgData data) {
      const auto res = ParseOrLog<pb::MsgCurrencyBuyGoldRes>(data, "road", "gold purchase reply");
      if (res) record(fmt::format("received gold bought {} crit {}", res->getgold(), res->crittimes()));
    });
    NetMgr::Instance().RegMsgAction(MSG_COMMONSTORE_REFRESH_RES, [record](NetMsgData) { record("received point store refreshed"); });
    NetMgr::Instance().RegMsgAction(MSG_CONSORTIA_DONATE_RES, [record](NetMsgData data) {
      const auto res = ParseOrLog<pb::MsgConsortiaDonateRes>(data, "road", "guild donation reply");
      record(fmt::format("received guild donation {}", res ? res->donateid() : 0u));
    });
    // A given packet as the guild sees it pushed: its blessing is a player's text, quoted.
    NetMgr::Instance().RegMsgAction(MSG_CONSORTIARP_GIVEPOCKET_INFO_SYNC, [record](NetMsgData data) {
      const auto sync = ParseOrLog<pb::MsgConsortiaRPGivePocketInfoSync>(data, "road", "guild red packet push");
      if (!sync) return;
      for (const auto& p : sync->givepocketinfo()) {
        record(fmt::format("received guild red packet of {} shares \"{}\"", p.totalpocketnumber(), p.msgblessing()));
      }
    });
    // The guild PvP team as pushed: its size and its captain's name (a player's text, quoted).
    NetMgr::Instance().RegMsgAction(MSG_CONSORTIAPVP_TEAM_INFO_SYNC, [record](NetMsgData data) {
      const auto sync = ParseOrLog<pb::MsgConsortiaPvpTeamInfoSync>(data, "road", "guild pvp team push");
      if (!sync) return;
      if (sync->teamguidkey().empty()) return record("received guild pvp team left");
      std::string captain;
      for (const auto& p : sync->pvpplayerinfo()) {
        if (p.playerid() == sync->teamleaderplayerid()) captain = p.playername();
      }
      record(fmt::format("received guild pvp team of {}: captain \"{}\"", sync->pvpplayerinfo_size(), captain));
    });
    NetMgr::Instance().RegMsgAction(MSG_CONSORTIARP_GETPOCKET_RES, [record](NetMsgData data) {
      const auto res = ParseOrLog<pb::MsgConsortiaRPGetPocketRes>(data, "road", "red packet share reply");
      record(fmt::format("received guild red packet share {}", res ? res->getcurrencynumber() : 0u));
    });
    NetMgr::Instance().RegMsgAction(MSG_COMMONSTORE_STOREITEM_RES, [record](NetMsgData data) {
      const auto res = ParseOrLog<pb::MsgCommonStoreStoreItemRes>(data, "road", "point store goods");
      if (res) record(fmt::format("received point store {} goods, {} listed", res->storetype(), res->storeitem_size()));
    });
    NetMgr::Instance().RegMsgAction(MSG_CURRENCY_NUMBER_SYNC, [record](NetMsgData) { record("received currency amounts"); });
    NetMgr::Instance().RegMsgAction(MSG_CHARGE_SUCCESS_SYNC, [record](NetMsgData) { record("received charge accepted"); });
    NetMgr::Instance().RegMsgAction(MSG_CHARGE_USER_CHARGE_INFO_SYNC, [record](NetMsgData) { record("received charge state"); });
    NetMgr::Instance().RegMsgAction(MSG_CHARGE_FIRSTCHARGEREWARD_SYNC, [record](NetMsgData) { record("received first-charge tier"); });
    NetMgr::Instance().RegMsgAction(MSG_VIP_INFO_SYNC, [record](NetMsgData) { record("received VIP state"); });
    NetMgr::Instance().RegMsgAction(MSG_MONTHCARD_INFO_SYNC, [record](NetMsgData) { record("received cards"); });
    NetMgr::Instance().RegMsgAction(MSG_RANK_PAY_EXCHANGE_RES, [record](NetMsgData data) {
      const auto res = ParseOrLog<pb::MsgRankPayExchangeRes>(data, "road", "pay rank exchange reply");
      if (res) record(fmt::format("received pay rank exchange, silver {} gold {}", res->ancientsivler(), res->ancientgold()));
    });
    NetMgr::Instance().RegMsgAction(MSG_RANK_PAY_BASEINFO_SYNC, [record](NetMsgData data) {
      const auto sync = ParseOrLog<pb::MsgRankPayBaseInfoSync>(data, "road", "pay rank standing");
      if (sync) record(fmt::format("received pay rank standing, paid {} silver {} gold {}", sync->paynumber(), sync->ancientsivler(), sync->ancientgold()));
    });
    NetMgr::Instance().RegMsgAction(MSG_DAILY_SIGN_SIGN_RES, [record](NetMsgData data) {
      const auto res = ParseOrLog<pb::MsgDailySignSignRes>(data, "road", "sign-in reply");
      record(fmt::format("received signed day {}", res ? res->cfgid() : 0u));
    });
    NetMgr::Instance().RegMsgAction(MSG_DAILY_SIGN_INFO_SYNC, [record](NetMsgData data) {
      const auto sync = ParseOrLog<pb::MsgDailySignSync>(data, "road", "sign-in state");
      if (sync) record(fmt::format("received sign-in state {} signed, today {}", sync->totalsign(), sync->istodaysign() ? "signed" : "open"));
    });
    NetMgr::Instance().RegMsgAction(MSG_ACCUMULATE_LOGIN_REWARD_RES, [record](NetMsgData data) {
      const auto res = ParseOrLog<pb::MsgAccumulateLoginRewardRes>(data, "road", "login day claim reply");
      record(fmt::format("received login day {} claimed", res ? res->cfgid() : 0u));
    });
    NetMgr::Instance().RegMsgAction(MSG_LEVEL_REWARD_GETREWARD_RES, [record](NetMsgData data) {
      const auto res = ParseOrLog<pb::MsgLevelRewardGetRewardRes>(data, "road", "level reward claim reply");
      record(fmt::format("received level reward {} claimed", res ? res->cfgid() : 0u));
    });
    NetMgr::Instance().RegMsgAction(MSG_CHARGE_REWARD_GETREWARD_RES, [record](NetMsgData data) {
      const auto res = ParseOrLog<pb::MsgChargeRewardGetRewardRes>(data, "road", "charge rebate claim reply");
      record(fmt::format("received charge rebate {} claimed", res ? res->cfgid() : 0u));
    });
    NetMgr::Instance().RegMsgAction(MSG_CHARGE_REWARD_INFO_SYNC, [record](NetMsgData data) {
      const auto sync = ParseOrLog<pb::MsgChargeRewardInfoSync>(data, "road", "charge rebate state");
      if (sync) record(fmt::format("received charge rebate state, {} claimed", sync->getrwdid_size()));
    });
    NetMgr::Instance().RegMsgAction(MSG_GROWTHFUND_SYNC, [record](NetMsgData data) {
      const auto sync = ParseOrLog<pb::MsgGrowthFundSync>(data, "road", "growth fund state");
      if (sync) record(fmt::format("received growth fund state, {}, {} claimed", sync->isbuyed() ? "bought" : "not bought", sync->getrwdid_size()));
    });
    NetMgr::Instance().RegMsgAction(MSG_GROWTHFUND_GETRWD_RES, [record](NetMsgData data) {
      const auto res = ParseOrLog<pb::MsgGrowthFundGetRwdRes>(data, "road", "growth fund claim reply");
      record(fmt::format("received growth fund reward {} claimed", res ? res->rwdid() : 0u));
    });
    NetMgr::Instance().RegMsgAction(MSG_DAILYPAYREWARD_INFO_SYNC, [record](NetMsgData data) {
      const auto sync = ParseOrLog<pb::MsgDailyPayRewardInfoSync>(data, "road", "daily pay state");
      if (sync) record(fmt::format("received daily pay state, {} pay days, {} claimed", sync->totalpaycnt(), sync->getrwdid_size()));
    });
    NetMgr::Instance().RegMsgAction(MSG_DAILYPAYREWARD_GETREWARD_RES, [record](NetMsgData data) {
      const auto res = ParseOrLog<pb::MsgDailyPayRewardGetRewardRes>(data, "road", "daily pay box claim reply");
      record(fmt::format("received daily pay box {} claimed", res ? res->rwdid() : 0u));
    });
    NetMgr::Instance().RegMsgAction(MSG_CHARGE_DAILYGIFT_INFO_SYNC, [record](NetMsgData data) {
      const auto sync = ParseOrLog<pb::MsgChargeDailyGiftInfoSync>(data, "road", "daily gift pack push");
      record(fmt::format("received daily gift pack {} paid", sync ? sync->dailygiftid() : 0u));
    });
    NetMgr::Instance().RegMsgAction(MSG_DAILYGIFTREWARD_INFO_SYNC, [record](NetMsgData data) {
      const auto sync = ParseOrLog<pb::MsgDailyGiftRewardInfoSync>(data, "road", "daily gifts push");
      if (sync) record(fmt::format("received daily gifts, {} bought today", sync->rwdid_size()));
    });
    NetMgr::Instance().RegMsgAction(MSG_FIGHT_COMMAND_RESULT_SYNC,
                                    [record](NetMsgData) { record("received battle command result"); });
    // The start-up states have no event of their own: the state at the head of the queue is
    // looked at after each frame's update.
    engine::FrameDriver::Instance().lateUpdate.Add([record, held = held.get(), alive = std::weak_ptr(road)] {
      if (alive.expired() || !StartUpFlow::HasInstance()) return;
      StateMechine& machine = StartUpFlow::Instance().Machine();
      const IState* now = machine.state();
      const std::string name = now != nullptr ? now->Name() : "";
      if (now == held->startUpState && name == held->startUpName) return;
      held->startUpState = now;
      held->startUpName = name;
      if (now != nullptr) record("start-up " + name);
    });
  }
}

void ClientStart::Start() {
  HOTFIX_VOID(ClientStart, Start);
  // Every screen lives under the screen root, which outlives the stages' scenes; no scene of the
  // content carries one, so the client makes it before the launcher's screen manager looks.
  if (engine::GameObject::FindRoot(kUIRootName) == nullptr) engine::DontDestroyOnLoad(engine::GameObject::Create(kUIRootName));
  engine::SceneManager::LoadSceneAsync("Link");
}
