/*
 * Runs the developer command screen, where a typed line or a ready-made button ends up as text
 * commands sent through GMMgr. A typed line first passes through CheckLocalGM, which may expand it
 * into several commands or consume it; what it declines is sent as typed. The last saved line is
 * put back into the input when the screen opens. Ready-made buttons skip that check and send
 * directly. The whole file compiles to nothing outside developer builds.
 */
#include "login/debug/gm_ui.h"

#if defined(CLIENT_DEVELOPER) && CLIENT_DEVELOPER
#include <algorithm>
#include <cctype>
#include <charconv>
#include <vector>

#include "config/tables/item_config.h"
#include "config/tables/pet_config.h"
#include "config/tools/msg_cfg_tool.h"
#include "core/services/local_save.h"
#include "core/util/hotfix_hook.h"
#include "engine/storage/storage.h"
#include "engine/ui/ui_button.h"
#include "engine/ui/ui_controls.h"
#include "engine/ui/ui_grid.h"
#include "engine/ui/ui_widget.h"
#include "login/debug/game_debug_mgr.h"
#include "login/debug/gm_mgr.h"
#include "ui/dialog/ui_logic_tool_mgr.h"

namespace {

// Cuts at each single blank, so two blanks in a row give an empty word between them, and an empty
// string gives one empty word. Callers choose a shortcut by the word count.
std::vector<std::string> SplitBlanks(const std::string& value) {
  std::vector<std::string> words;
  std::size_t start = 0;
  for (;;) {
    const std::size_t at = value.find(' ', start);
    // At the last word, at is npos; the oversized length is then cut by substr to the end of the
    // string.
    words.push_back(value.substr(start, at - start));
    if (at == std::string::npos) break;
    start = at + 1;
  }
  return words;
}

std::string Lower(std::string s) {
  std::transform(s.begin(), s.end(), s.begin(), [](unsigned char c) { return std::tolower(c); });
  return s;
}

// The whole string must be a number that fits 32 bits: "12x", "-1", "" and 4294967296 all give
// nullopt.
std::optional<std::uint32_t> ParseUInt(std::string_view s) {
  std::uint32_t n = 0;
  const auto [end, ec] = std::from_chars(s.data(), s.data() + s.size(), n);
  if (ec != std::errc() || end != s.data() + s.size() || s.empty()) return std::nullopt;
  return n;
}

// Read from the settings on each call, so a changed keyword counts from the next send.
std::string Keyword() {
  return engine::storage::Storage::Settings().GetString(GMUI::KEYWORD_SETTING, GMUI::DEFAULT_KEYWORD);
}

void Send(const std::string& command) { GMMgr::Instance().SendMsg(command); }

}  // namespace

GMGridItem::GMGridItem(std::string caption, std::optional<std::string> command) {
  // Without a command the caption is dropped as well, leaving a blank button that does nothing.
  if (command) {
    strContent = std::move(caption);
    gmCommand = std::move(command);
  }
  HOTFIX_CTOR(GMGridItem, ctor_0, strContent);
}

GMGridItem::GMGridItem(std::string caption, std::function<void()> action) {
  if (action) {
    strContent = std::move(caption);
    onBtnClicked = std::move(action);
  }
  HOTFIX_CTOR(GMGridItem, ctor_1, strContent);
}

void GMGridItem::Init(engine::GameObject* root) {
  HOTFIX_VOID(GMGridItem, Init, root);
  IGridItemValue::Init(root);
  gmButton = root != nullptr ? root->GetComponent<engine::UIButton>() : nullptr;
  gmLabel = EngineExtends::GetChildControl<engine::UILabel>(root, "NewLabel");
  if (gmLabel) gmLabel->SetText(strContent);
  // An action takes precedence over a command. The handler captures this, so the item must live as
  // long as its button can be clicked.
  UILogicToolMgr::Instance().SetButtonEvent(gmButton.Get(), [this] {
    if (onBtnClicked) {
      onBtnClicked();
    } else if (gmCommand) {
      Send(*gmCommand);
    }
  });
}

void GMUI::OnInitUICtrl() {
  HOTFIX_VOID(GMUI, OnInitUICtrl);
  BaseUI::OnInitUICtrl();
  engine::GameObject* root = parentGO.Get();
  gmInput = GetChildControl<engine::UIInput>("InputContainer/GmMsgInput");
  UILogicToolMgr& tools = UILogicToolMgr::Instance();
  sendButton = tools.SetButtonEvent(root, "InputContainer/SendMsgButton", [this] { OnSendButtonClicked(); });
  // Closes the screen without sending or saving what was typed.
  tools.SetButtonEvent(root, "BlurButton", [this] { SetVisible(false, false); });

  auto* grid = GetChildControl<engine::UIGrid>("ButtonContainer/Scroll View/Grid");
  engine::GameObject* itemTemplate = EngineExtends::FindChildWithPath(root, "ButtonContainer/Scroll View/NewButton");
  // The typed input is already wired at this point and works without the grid; gmGrid then stays
  // null, and so does the result of GetGrid.
  if (grid == nullptr || itemTemplate == nullptr) return;
  gmGrid = std::make_unique<UIGridTemplate<std::int32_t, GMGridItem>>(grid, itemTemplate, engine::UISorting::Alphabetic);
  auto add = [this](std::int32_t key, std::unique_ptr<GMGridItem> item) {
    // The key doubles as the object's name, so a button can be found by path, such as Grid/1005.
    // Keys of equal length also sort the same as text and as numbers.
    if (GMGridItem* added = gmGrid->Add(key, std::move(item))) added->SetName(std::to_string(key));
  };
  auto caption = [](int n) { return MsgCfgTool::GetMessage("GMUI_" + std::to_string(n)); };
  add(1000, std::make_unique<GMGridItem>(caption(0), std::function<void()>([] {
        // Both ends of each range are included: 30 + 18 + 18 = 66 separate commands from one
        // click.
        for (const auto& [from, to] : {std::pair{101300, 101329}, std::pair{101400, 101417}, std::pair{101500, 101517}}) {
          for (int id = from; id <= to; ++id) Send("additem " + std::to_string(id) + " 100");
        }
      })));
  const char* commands[] = {"additem 100124 999", "additem 200014 999", "additem 100001 100",
                            "additem 70002 100",  "createplayer 50",    "fighttest 1"};
  for (int i = 0; i < 6; ++i) {
    // Captions and keys run in step, after caption 0 on key 1000: i = 4 gives key 1005, caption
    // GMUI_5 and "createplayer 50".
    add(1001 + i, std::make_unique<GMGridItem>(caption(i + 1), std::optional<std::string>(commands[i])));
  }
}

void GMUI::OnAfterOpen() {
  HOTFIX_VOID(GMUI, OnAfterOpen);
  BaseUI::OnAfterOpen();
  if (engine::UIInput* input = gmInput.Get()) {
    input->SetSelected(true);
    input->SetValue(LocalSave::GetString(GMUI_KEY, ""));
  }
}

void GMUI::OnSendButtonClicked() {
  HOTFIX_VOID(GMUI, OnSendButtonClicked);
  const std::string value = gmInput ? gmInput->value() : std::string();
  // A line handled locally is not sent again here, and saving it is left to CheckLocalGM. Empty
  // input only closes the screen.
  if (!value.empty() && !CheckLocalGM(value)) {
    Send(value);
    LocalSave::SetString(GMUI_KEY, value);
  }
  SetVisible(false, false);
}

// The order of the tests matters: "startguide 12" has two words and would be taken for an item
// search if the word count were looked at first.
bool GMUI::CheckLocalGM(const std::string& value) {
  HOTFIX_RET(GMUI, CheckLocalGM, value);
  if (value == Keyword()) {
    for (const char* c : {"addpet 1 100", "setlv 80", "openallfunc", "passquest 3034", "adddiamond 99999999",
                          "addgold 99999999"}) {
      Send(c);
    }
    return true;
  }
  const std::vector<std::string> words = SplitBlanks(value);
  // Only the start of the line is compared, in any case. Such a line is consumed even when its
  // step is absent or not a number, so it never reaches the server.
  if (Lower(value).starts_with("startguide")) {
    if (words.size() >= 2) {
      if (const auto step = ParseUInt(words[1])) {
        if (auto& start = DebugHooks::Instance().startGuide) start(*step);
      }
    }
    return true;
  }
  if (words.size() == 3) {
    if (Lower(words[0]) != "p") return false;
    const std::string count = std::to_string(ParseUInt(words[2]).value_or(1));
    for (const auto& [id, pet] : PetConfigMgr::Instance().config) {
      // The match is case-sensitive and may fall anywhere in the name: "Fire" finds both "Fire
      // Fox" and "Firebird".
      if (pet && pet->Name && pet->Name->find(words[1]) != std::string::npos) {
        Send("addpet " + std::to_string(pet->ID) + " " + count);
      }
    }
    // Saved and reported as handled even if no pet matched, unlike the item search below.
    LocalSave::SetString(GMUI_KEY, value);
    return true;
  }
  if (words.size() == 2) {
    const std::string count = std::to_string(ParseUInt(words[1]).value_or(1));
    std::vector<std::uint32_t> ids;
    for (const auto& [id, item] : ItemConfigMgr::Instance().config) {
      if (item && item->Name && item->Name->find(words[0]) != std::string::npos) ids.push_back(item->ID);
    }
    // The ids are collected before anything is sent so that a line matching no item, such as
    // "setlv 80", can still go out as typed.
    if (ids.empty()) return false;
    for (std::uint32_t id : ids) Send("additem " + std::to_string(id) + " " + count);
    LocalSave::SetString(GMUI_KEY, value);
    return true;
  }
  // One word, or four and more, is an ordinary command.
  return false;
}
#endif
