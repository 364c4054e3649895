/*
 * Sends a player's quick-chat pick and shows incoming ones. Taps on the pop-up run through small
 * button widgets to FightDialogUI, which hides itself and sends one number; FightDialogContainer
 * turns such a number back into a picture or phrase in a speech bubble. Both directions rely on
 * the totals in FightDialogUI, so changing one shifts the numbering for both. A bubble expires
 * only through time events, so OnPreOpen must have registered it.
 */
#include "battle/ui/fight_dialog_ui.h"

#include <fmt/format.h>

#include "config/tools/msg_cfg_tool.h"
#include "core/util/engine_extends.h"
#include "engine/core/game_object.h"
#include "engine/ui/ui_button.h"
#include "engine/ui/ui_widget.h"
#include "engine/log/log.h"
#include "net/manager/net_mgr.h"
#include "net/manager/server_time_mgr.h"
#include "proto/fight.pb.h"
#include "ui/dialog/ui_logic_tool_mgr.h"

namespace {

// Takes the phrase number, not the pick: phrase 9 reads the key FightDialogUI_Content_9, though it
// is sent as 14.
std::string PhraseText(std::uint32_t index) { return MsgCfgTool::GetMessage(fmt::format("FightDialogUI_Content_{}", index)); }

}  // namespace

FightDialogEmoticonWidget::FightDialogEmoticonWidget(engine::GameObject* _go, eFightDialogEmoticonType _type,
                                                     std::function<void(eFightDialogEmoticonType)> _onClick)
    : parentGO(_go), type(_type) {
  if (_go == nullptr) return;
  // The handler owns the callback and the type, so it never reads this widget.
  UILogicToolMgr::Instance().SetButtonEvent(_go, "", [onClick = std::move(_onClick), t = _type] {
    if (onClick) onClick(t);
  });
}

FightDialogLabelWidget::FightDialogLabelWidget(engine::GameObject* _go, std::uint32_t _index,
                                               std::function<void(std::uint32_t)> _onClick)
    : parentGO(_go), index(_index), onClickButtonAction(std::move(_onClick)) {
  if (_go == nullptr) return;
  if (auto* label = EngineExtends::GetChildControl<engine::UILabel>(_go, "Label")) label->SetText(getDialogMsgByIndex(_index));
  // Unlike the emoticon handler, this one reads the widget's members, so the widget must keep its
  // address while the button can fire. The screen holds each one in a unique_ptr, which keeps the
  // address stable when the vector grows.
  UILogicToolMgr::Instance().SetButtonEvent(_go, "", [this] {
    if (onClickButtonAction) onClickButtonAction(index);
  });
}

std::string FightDialogLabelWidget::getDialogMsgByIndex(std::uint32_t _index) { return PhraseText(_index); }

FightDialogUI::FightDialogUI() = default;
FightDialogUI::~FightDialogUI() = default;

void FightDialogUI::OnInitUICtrl() {
  BaseUI::OnInitUICtrl();
  engine::GameObject* root = parentGO.Get();
  emoticonWidgetList.clear();
  dialogLabelWidgetList.clear();
  // Child names count from 1 and i doubles as the type, so EmoticonBtn3 becomes type 3 and is sent
  // as 3.
  for (std::uint32_t i = 1; i <= getTotalEmojiIndex(); ++i) {
    emoticonWidgetList.push_back(std::make_unique<FightDialogEmoticonWidget>(
        EngineExtends::FindChildWithPath(root, fmt::format("Container/EmoticonContainer/EmoticonBtn{}", i)),
        static_cast<eFightDialogEmoticonType>(i), [this](eFightDialogEmoticonType t) { onClickEmoticonAction(t); }));
  }
  for (std::uint32_t i = 1; i <= getTotalTextIndex(); ++i) {
    dialogLabelWidgetList.push_back(std::make_unique<FightDialogLabelWidget>(
        EngineExtends::FindChildWithPath(root, fmt::format("Container/DialogContainer/DialogBtn{}", i)), i,
        [this](std::uint32_t n) { onClickDialogLabelAction(n); }));
  }
  UILogicToolMgr::Instance().SetButtonEvent(root, "Container/BgContainer/BlurButton", [this] { SetVisible(false, false); });
}

void FightDialogUI::OnPreOpen() { BaseUI::OnPreOpen(); }
void FightDialogUI::OnPreClose() { BaseUI::OnPreClose(); }

void FightDialogUI::onClickEmoticonAction(eFightDialogEmoticonType _type) {
  SetVisible(false, false);
  sendMsg(static_cast<std::uint32_t>(_type));
}

void FightDialogUI::onClickDialogLabelAction(std::uint32_t _index) {
  SetVisible(false, false);
  // Moves the phrase past the five emoticons: phrase 1 is sent as 1 + 5 = 6.
  sendMsg(PhrasePick(_index));
}

void FightDialogUI::sendMsg(std::uint32_t _emoji) {
  pb::MsgFightSendEmojiReq req;
  req.set_emoji(_emoji);
  NetMgr::Instance().SendMsg(MSG_FIGHT_SEND_EMOJI_REQ, req);
}

FightDialogContainer::FightDialogContainer(engine::GameObject* _parentGO) : parentGO(_parentGO) {
  if (_parentGO == nullptr) return;
  emoticonSprite = EngineExtends::GetChildControl<engine::UISprite>(_parentGO, "EmoticonSprite");
  dialogLabel = EngineExtends::GetChildControl<engine::UILabel>(_parentGO, "DialogWidgetContainer/DialogLabel");
  dialogBgSprite = EngineExtends::GetChildControl<engine::UISprite>(_parentGO, "DialogWidgetContainer/BgSprite");
  _parentGO->SetActive(false);
}

// Unregisters a bubble destroyed while still open; otherwise TimeMgr would keep a pointer to a
// dead object.
FightDialogContainer::~FightDialogContainer() { OnPreClose(); }

std::string FightDialogContainer::getDialogMsgByIndex(std::uint32_t _index) { return PhraseText(_index); }

bool FightDialogContainer::IsShown() const { return parentGO && parentGO->activeSelf(); }

// Each valid pick overwrites the contents and the end time, so a new one replaces the pick on
// display instead of queueing behind it.
void FightDialogContainer::Show(std::uint32_t _emoji) {
  const std::uint32_t total = FightDialogUI::getTotalEmojiIndex() + FightDialogUI::getTotalTextIndex();
  if (_emoji < 1 || _emoji > total) {
    // A pick the client has no picture or phrase for.
    ELOG_WARN("battle chat: pick {} is outside 1-{}; nothing shown", _emoji, total);
    return;
  }
  if (!parentGO) return;
  endTiem = ServerTimeMgr::Instance().GetServerTimestamp() + 2;
  parentGO->SetActive(true);
  engine::GameObject* labelGroup = dialogLabel ? dialogLabel->gameObject()->parent() : nullptr;
  // Above 5 is a phrase: pick 14 becomes phrase 14 - 5 = 9. Each branch hides the other's part,
  // because an earlier pick may have left it active.
  if (_emoji > FightDialogUI::getTotalEmojiIndex()) {
    if (emoticonSprite) emoticonSprite->gameObject()->SetActive(false);
    if (labelGroup != nullptr) labelGroup->SetActive(true);
    if (dialogLabel) {
      dialogLabel->gameObject()->SetActive(true);
      dialogLabel->SetText(getDialogMsgByIndex(_emoji - FightDialogUI::getTotalEmojiIndex()));
      // The width is read after SetText so that the background fits the new phrase.
      if (dialogBgSprite) dialogBgSprite->SetWidth(dialogLabel->width() + kBgPadding);
    }
    return;
  }
  if (emoticonSprite) {
    emoticonSprite->gameObject()->SetActive(true);
    emoticonSprite->spriteName = fmt::format("FightDialogUI_{}", _emoji);
  }
  if (labelGroup != nullptr) labelGroup->SetActive(false);
}

void FightDialogContainer::OnPreOpen() {
  if (registered) return;
  registered = true;
  TimeMgr::Instance().RegisterTimeModule(this);
}

void FightDialogContainer::OnPreClose() {
  if (!registered) return;
  registered = false;
  // The destructor also comes through here, possibly when TimeMgr is already gone.
  if (TimeMgr::HasInstance()) TimeMgr::Instance().UnRegisterTimeModule(this);
}

void FightDialogContainer::OnTimeEvent(eTimeEventType _eTET) {
  if (_eTET != eTimeEventType::eTET_Second || !IsShown()) return;
  // Strictly less: a bubble shown at 5000 ends at 5002, so the tick at 5002 keeps it and the one
  // at 5003 hides it.
  if (endTiem < ServerTimeMgr::Instance().GetServerTimestamp()) parentGO->SetActive(false);
}
