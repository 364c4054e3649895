/*
 * Gives the guild's script code its native functions: Install hooks Register to the creation of
 * script domains, and Register adds one lambda per function name. Each lambda checks its argument
 * count, converts the script values, calls a config table, a manager or a UI control, and converts
 * the answer back. No row or control is kept between calls. Callbacks that come from the client, a
 * click or a lost connection, hold the script function by shared reference and log its errors.
 */
#include "guild/script/consortia_host.h"

#include <memory>
#include <string>

#include "config/tables/consortia_donate_config.h"
#include "config/tables/consortia_duty_config.h"
#include "config/tables/item_config.h"
#include "config/tables/pet_config.h"
#include "config/tables/store_config.h"
#include "config/tools/msg_cfg_tool.h"
#include "core/loop/singleton.h"
#include "core/util/engine_extends.h"
#include "engine/core/game_object.h"
#include "engine/log/log.h"
#include "engine/ui/ui_button.h"
#include "engine/ui/ui_controls.h"
#include "engine/ui/ui_widget.h"
#include "hotfix/adaptor/framework_adaptors.h"
#include "hotfix/loader/hot_fixed_il_ab_mgr.h"
#include "net/manager/net_mgr.h"
#include "ui/dialog/redpoint_mgr.h"
#include "ui/dialog/ui_dialog_hooks.h"
#include "ui/dialog/ui_logic_tool_mgr.h"
#include "ui/ui_mgr.h"

namespace es = engine::script;
using es::Value;

namespace {

// The guild icon atlas, which holds the guild badges.
constexpr const char* kBadgeAtlas = "Consortia2Atlas";

// Fills the office table on the first lookup, so a script may ask before anything else has loaded
// it; once the table has rows the load is skipped. The callers take null as an office without a
// row: the native Right then answers false and DutyName the empty text.
const ConsortiaDutyConfig* DutyRow(std::uint32_t duty) {
  ConsortiaDutyConfigMgr& mgr = ConsortiaDutyConfigMgr::Instance();
  if (mgr.config.Empty()) mgr.Init(ConsortiaDutyTool::FILE_NAME);
  return mgr.GetConfig(duty);
}

// Maps a right's name to its flag in the row. An unknown name throws instead of answering false,
// so a misspelt right in a script shows as an error and not as a missing permission. A new flag
// has to be named here before scripts can ask for it.
bool Right(const ConsortiaDutyConfig& row, const std::string& right) {
  if (right == "Accept") return row.Accept;
  if (right == "Invite") return row.Invite;
  if (right == "Dismiss") return row.Dismiss;
  if (right == "Grant") return row.Grant;
  if (right == "Settings") return row.Settings;
  if (right == "Dissolve") return row.Dissolve;
  if (right == "SciTech") return row.SciTech;
  throw es::ScriptError("no office right " + right);
}

// Loads the goods table on first use, like DutyRow. The callers turn a null row into 0.
const CommonStoreItemConfig* GoodsRow(const Value& v) {
  CommonStoreItemConfigMgr& mgr = CommonStoreItemConfigMgr::Instance();
  if (mgr.config.Empty()) mgr.Init("commonstoreitem");
  return mgr.GetConfig(es::FromValue<std::uint32_t>(v));
}

const ConsortiaStarBoxConfig* StarBoxRow(const Value& v) {
  ConsortiaStarBoxConfigMgr& mgr = ConsortiaStarBoxConfigMgr::Instance();
  if (mgr.config.Empty()) mgr.Init(ConsortiaDonateTool::STAR_BOX_FILE);
  return mgr.GetConfig(es::FromValue<std::uint32_t>(v));
}

engine::GameObject* Object(const Value& v) { return es::FromValue<engine::GameObject*>(v); }

// Turns the script's self into the native screen behind it: the domain gives the client object
// paired with the value, and the cast accepts only the adaptor that backs a script-made screen.
// Any other value throws, so the callers use the result without a null check.
BaseUI* ScreenOf(es::ScriptDomain& d, const Value& self) {
  std::optional<es::ClientObject> c = d.GetCounterpart(self);
  auto* w = c && c->backed != nullptr ? dynamic_cast<BaseUIILAdaptor::Adaptor*>(c->backed) : nullptr;
  if (w == nullptr) throw es::ScriptError("client.guild needs a script screen");
  return w;
}

// The count must match exactly; a missing or an extra argument throws with the native's name. Each
// lambda calls this before it indexes args, which keeps args[0] and args[1] within the span.
void Need(std::span<const Value> args, std::size_t n, const char* what) {
  if (args.size() != n) throw es::ScriptError(std::string("client.guild.") + what + " takes " + std::to_string(n) + " arguments");
}

}  // namespace

namespace {
// Made by the first Install; a test's reset of every singleton lets the next one install again.
struct ConsortiaHostInstalled : Singleton<ConsortiaHostInstalled> {};
}  // namespace

void ConsortiaHost::Install() {
  // A second Install returns here. Without the guard Register would be added to the creation
  // action again and run twice for each new domain.
  if (ConsortiaHostInstalled::HasInstance()) return;
  (void)ConsortiaHostInstalled::Instance();
  HotFixedILABMgr::Instance().onAppDomainCreateAction.Add([](es::ScriptDomain& d) { Register(d); });
}

void ConsortiaHost::Register(es::ScriptDomain& domain) {
  es::ScriptDomain* d = &domain;
  domain.RegisterNative("guild", "Right", [](std::span<const Value> args) -> Value {
    Need(args, 2, "Right");
    const ConsortiaDutyConfig* row = DutyRow(es::FromValue<std::uint32_t>(args[0]));
    // The row is tested first, so an office without a row answers false before the right's name is
    // looked at.
    return Value(row != nullptr && Right(*row, es::FromValue<std::string>(args[1])));
  });
  domain.RegisterNative("guild", "DutyName", [](std::span<const Value> args) -> Value {
    Need(args, 1, "DutyName");
    const ConsortiaDutyConfig* row = DutyRow(es::FromValue<std::uint32_t>(args[0]));
    return Value(row != nullptr ? row->Name.value_or("") : std::string());
  });
  // A guild goods row's price and daily limit (0 for a row that is none).
  domain.RegisterNative("guild", "GoodsPrice", [](std::span<const Value> args) -> Value {
    Need(args, 1, "GoodsPrice");
    const CommonStoreItemConfig* row = GoodsRow(args[0]);
    return Value(static_cast<std::int64_t>(row != nullptr ? row->CostStorePoint : 0u));
  });
  domain.RegisterNative("guild", "GoodsLimit", [](std::span<const Value> args) -> Value {
    Need(args, 1, "GoodsLimit");
    const CommonStoreItemConfig* row = GoodsRow(args[0]);
    return Value(static_cast<std::int64_t>(row != nullptr ? row->DayBuyCnt : 0u));
  });
  // The day's stars a star box is full at; 0 for no such box.
  domain.RegisterNative("guild", "StarBoxNeed", [](std::span<const Value> args) -> Value {
    Need(args, 1, "StarBoxNeed");
    const ConsortiaStarBoxConfig* row = StarBoxRow(args[0]);
    return Value(static_cast<std::int64_t>(row != nullptr ? row->NeedStar : 0u));
  });
  // The species' first type (an ePetAttributeType number), which guild science raises; 0 for none.
  domain.RegisterNative("guild", "PetFirstType", [](std::span<const Value> args) -> Value {
    Need(args, 1, "PetFirstType");
    const PetConfig* pet = PetConfigMgr::Instance().GetConfig(es::FromValue<std::int32_t>(args[0]));
    // A species without a row and one whose type list is empty both answer 0; front() on an empty
    // list would be undefined.
    return Value(static_cast<std::int64_t>(pet != nullptr && !pet->Type.empty() ? static_cast<std::int32_t>(pet->Type.front()) : 0));
  });
  domain.RegisterNative("guild", "Msg", [](std::span<const Value> args) -> Value {
    Need(args, 1, "Msg");
    return Value(MsgCfgTool::GetMsgByMsgId(es::FromValue<std::string>(args[0])));
  });
  domain.RegisterNative("guild", "ItemName", [](std::span<const Value> args) -> Value {
    Need(args, 1, "ItemName");
    return Value(ItemConfigMgr::GetItemName(es::FromValue<std::uint32_t>(args[0])));
  });
  // A guild badge: the sprite shows the named picture of the guild icon atlas.
  domain.RegisterNative("guild", "SetBadge", [](std::span<const Value> args) -> Value {
    Need(args, 2, "SetBadge");
    if (args[0].IsNil()) return Value();
    UILogicToolMgr::Instance().SetSpriteWithAtlasName(es::FromValue<engine::UISprite*>(args[0]), kBadgeAtlas,
                                                      es::FromValue<std::string>(args[1]));
    return Value();
  });
  domain.RegisterNative("guild", "Log", [](std::span<const Value> args) -> Value {
    Need(args, 1, "Log");
    ELOG_INFO("guild script: {}", es::FromValue<std::string>(args[0]));
    return Value();
  });
  domain.RegisterNative("guild", "Hint", [](std::span<const Value> args) -> Value {
    Need(args, 1, "Hint");
    const std::string text = MsgCfgTool::GetMsgByMsgId(es::FromValue<std::string>(args[0]));
    // The hook may be unset, and then the hint is dropped without an error to the script.
    if (UIDialogHooks::Instance().showHint) UIDialogHooks::Instance().showHint(text);
    return Value();
  });
  // The guild's red points, set by the script as the pushes arrive; the parents follow.
  domain.RegisterNative("guild", "SetRedPoint", [](std::span<const Value> args) -> Value {
    Need(args, 2, "SetRedPoint");
    RedpointMgr::Instance().SetValue(static_cast<eRedpointType>(es::FromValue<std::int32_t>(args[0])), es::FromValue<bool>(args[1]), true);
    return Value();
  });
  // The script's callback runs on every lost game connection; the registration lasts the domain.
  domain.RegisterNative("guild", "OnDisconnect", [d](std::span<const Value> args) -> Value {
    Need(args, 1, "OnDisconnect");
    const auto* fn = args[0].script();
    if (fn == nullptr) throw es::ScriptError("client.guild.OnDisconnect takes a function");
    // A copy of the shared pointer goes into the callback, so the script function stays alive
    // after the call that passed it in args has ended.
    std::shared_ptr<es::ScriptRef> ref = *fn;
    NetMgr::Instance().OnDisconnectAction.Add([d, ref] {
      // The callback is not taken out of the action when its domain is replaced, so the stored
      // pointer is compared with the current domain before it is used.
      if (HotFixedILABMgr::Instance().AppDomain() != d) return;  // an older domain's callback
      try {
        // A script error is logged below and goes no further, so it does not pass out through the
        // action into the code that reports the lost connection.
        d->Call(*ref, {});
      } catch (const std::exception& e) {
        ELOG_WARN("guild script: the disconnect callback failed: {}", e.what());
      }
    });
    return Value();
  });
  domain.RegisterNative("guild", "OpenScreen", [](std::span<const Value> args) -> Value {
    Need(args, 2, "OpenScreen");
    BaseUI* ui = UIMgr::Instance().GetUI(es::FromValue<std::string>(args[0]));
    if (ui == nullptr) return Value(false);
    ui->SetVisible(es::FromValue<bool>(args[1]), false);
    return Value(true);
  });
  domain.RegisterNative("guild", "SetVisible", [d](std::span<const Value> args) -> Value {
    Need(args, 2, "SetVisible");
    ScreenOf(*d, args[0])->SetVisible(es::FromValue<bool>(args[1]), false);
    return Value();
  });
  domain.RegisterNative("guild", "IsVisible", [d](std::span<const Value> args) -> Value {
    Need(args, 1, "IsVisible");
    return Value(ScreenOf(*d, args[0])->IsVisible());
  });
  domain.RegisterNative("guild", "Find", [d](std::span<const Value> args) -> Value {
    Need(args, 2, "Find");
    engine::GameObject* root = ScreenOf(*d, args[0])->GetParentGO();
    // A screen without its root object has nothing to search, and the script gets nil instead of
    // an error.
    if (root == nullptr) return Value();
    return es::ToValue(EngineExtends::FindChildWithPath(root, es::FromValue<std::string>(args[1]), false));
  });
  domain.RegisterNative("guild", "SetActive", [](std::span<const Value> args) -> Value {
    Need(args, 2, "SetActive");
    // A null object is passed over here, while SetText, GetInput, SetInput and OnClick throw for
    // one.
    if (engine::GameObject* go = Object(args[0])) go->SetActive(es::FromValue<bool>(args[1]));
    return Value();
  });
  domain.RegisterNative("guild", "IsActive", [](std::span<const Value> args) -> Value {
    Need(args, 1, "IsActive");
    engine::GameObject* go = Object(args[0]);
    return Value(go != nullptr && go->activeSelf());
  });
  domain.RegisterNative("guild", "SetText", [](std::span<const Value> args) -> Value {
    Need(args, 2, "SetText");
    engine::GameObject* go = Object(args[0]);
    auto* label = go != nullptr ? go->GetComponent<engine::UILabel>() : nullptr;
    if (label == nullptr) throw es::ScriptError("client.guild.SetText needs a label");
    // Names and texts of players are never markup.
    label->supportEncoding = false;
    // Markup is already off when the text arrives, so a name such as [b]Oak[/b] shows with its
    // brackets.
    label->SetText(es::FromValue<std::string>(args[1]));
    return Value();
  });
  domain.RegisterNative("guild", "GetInput", [](std::span<const Value> args) -> Value {
    Need(args, 1, "GetInput");
    engine::GameObject* go = Object(args[0]);
    auto* input = go != nullptr ? go->GetComponent<engine::UIInput>() : nullptr;
    if (input == nullptr) throw es::ScriptError("client.guild.GetInput needs an input");
    return Value(input->value());
  });
  domain.RegisterNative("guild", "SetInput", [](std::span<const Value> args) -> Value {
    Need(args, 2, "SetInput");
    engine::GameObject* go = Object(args[0]);
    auto* input = go != nullptr ? go->GetComponent<engine::UIInput>() : nullptr;
    if (input == nullptr) throw es::ScriptError("client.guild.SetInput needs an input");
    input->SetValue(es::FromValue<std::string>(args[1]));
    return Value();
  });
  domain.RegisterNative("guild", "OnClick", [d](std::span<const Value> args) -> Value {
    Need(args, 2, "OnClick");
    engine::GameObject* go = Object(args[0]);
    auto* button = go != nullptr ? go->GetComponent<engine::UIButton>() : nullptr;
    const auto* fn = args[1].script();
    // Both arguments are checked before the old handlers are cleared, so a wrong call leaves the
    // button as it was.
    if (button == nullptr || fn == nullptr) throw es::ScriptError("client.guild.OnClick takes a button and a function");
    std::shared_ptr<es::ScriptRef> ref = *fn;
    // Clearing first makes the script's function the button's one handler. A screen that binds its
    // buttons again would otherwise get one more call for each click.
    button->onClick.Clear();
    button->onClick.Add([d, ref] {
      try {
        d->Call(*ref, {});
      } catch (const std::exception& e) {
        ELOG_WARN("guild script: a click failed: {}", e.what());
      }
    });
    return Value();
  });
}
