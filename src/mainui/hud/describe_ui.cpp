/*
 * Fills two popups and wires the buttons that close them. The hold-to-read popup is driven by a
 * listener on some other control: a press fetches the screen and hands it text and position, and
 * the release hides it. The rule popup is driven by a rule type, whose table row is joined into
 * one string for the label. Both load their resources before touching their controls and become
 * visible last, once the text is in place.
 */
#include "mainui/hud/describe_ui.h"

#include "core/util/engine_extends.h"
#include "core/util/hotfix_hook.h"
#include "engine/core/transform.h"
#include "engine/ui/ui_button.h"
#include "engine/ui/ui_event_receiver.h"
#include "engine/ui/ui_scroll_view.h"
#include "engine/ui/ui_widget.h"
#include "ui/dialog/ui_logic_tool_mgr.h"

void DescribeUI::OnInitUICtrl() {
  HOTFIX_VOID(DescribeUI, OnInitUICtrl);
  BaseUI::OnInitUICtrl();
  contentLabel = GetChildControl<engine::UILabel>("ScrollView/ContentLabel");
  UILogicToolMgr::Instance().SetButtonEvent(parentGO.Get(), "BgContainer/BlurButton", [this] { SetVisible(false, false); });
}

void DescribeUI::Show(const std::string& _content, engine::Vector3 _position) {
  HOTFIX_VOID(DescribeUI, Show, _content, _position);
  // Loading has to come before the root is tested; if there is still no root afterwards, the call
  // ends with nothing shown.
  CheckLoadResource();
  if (!parentGO) return;
  if (engine::UILabel* label = contentLabel.Get()) label->SetText(_content);
  parentGO->transform()->SetPosition(_position);
  SetVisible(true, false);
}

void DescribeUI::SetPressEvent(engine::UIButton* _button, const std::string& _content) {
  if (_button == nullptr) return;
  engine::ObjectRef<engine::GameObject> go = _button->gameObject();
  engine::UIEventListener* listener = engine::UIEventListener::Get(go.Get());
  // Clearing first makes a repeated call replace the text instead of stacking handlers: after "A"
  // and then "B", a press shows only "B". It also drops press handlers that other code added to
  // this listener.
  listener->onPress.Clear();
  // The release reaches the pressed control also when the finger has moved off it.
  listener->onPress.Add([go, _content](engine::GameObject*, bool pressed) {
    // The screen is looked up at each event, so wiring a button does not need it to exist yet. The
    // text is captured by copy, and the control through a reference that is tested before its
    // position is read.
    DescribeUI* ui = DescribeUI::Instance();
    if (ui == nullptr) return;
    if (pressed) {
      if (go) ui->Show(_content, go->transform()->position());
    } else if (ui->IsVisible()) {
      ui->SetVisible(false, false);
    }
  });
}

void SmallRuleUI::OnInitUICtrl() {
  HOTFIX_VOID(SmallRuleUI, OnInitUICtrl);
  BaseUI::OnInitUICtrl();
  UILogicToolMgr& tools = UILogicToolMgr::Instance();
  tools.SetButtonEvent(parentGO.Get(), "BgContainer/BlurButton", [this] { SetVisible(false, false); });
  tools.SetButtonEvent(parentGO.Get(), "BgContainer/CloseButton", [this] { SetVisible(false, false); });
  uiScrollView = GetChildControl<engine::UIScrollView>("ScrollView");
  contentLabel = GetChildControl<engine::UILabel>("ScrollView/DescLabel");
}

std::string SmallRuleUI::JoinParagraphs(const std::vector<std::string>& _paragraphs) {
  std::string text;
  for (std::size_t i = 0; i < _paragraphs.size(); ++i) {
    if (i > 0) text += "\n\n";
    text += _paragraphs[i];
  }
  return text;
}

void SmallRuleUI::ShowUI(eRuleUIType _uiType) {
  HOTFIX_VOID(SmallRuleUI, ShowUI, _uiType);
  const CommonRuleConfig* row = CommonRuleConfigMgr::Instance().GetConfig(_uiType, true);
  // Leaving before the load means a type with nothing to say neither loads the screen nor changes
  // a box that is already open.
  if (row == nullptr || row->Description.empty()) return;
  CheckLoadResource();
  if (engine::UILabel* label = contentLabel.Get()) label->SetText(JoinParagraphs(row->Description));
  // The spring is started on every opening with the same target, wherever earlier reading left the
  // view.
  if (engine::UIScrollView* view = uiScrollView.Get()) engine::SpringPanel::Begin(view->gameObject(), {0.0f, 260.0f, 0.0f}, kSpringStrength);
  SetVisible(true, false);
}

// The number is cast without a range check; a value that matches no row, such as 99 in the tests,
// ends at the row check in ShowUI.
void SmallRuleUI::ShowUIByValue(std::uint32_t _uiType) { ShowUI(static_cast<eRuleUIType>(_uiType)); }
