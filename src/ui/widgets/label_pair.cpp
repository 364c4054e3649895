/*
 * Fills two labels and switches their parent; each of the three objects may be missing and is then
 * skipped.
 */
#include "ui/widgets/label_pair.h"

#include "core/util/hotfix_hook.h"

LabelPair::LabelPair(engine::UILabel* _title, engine::UILabel* _value, engine::GameObject* _parent)
    : parent(_parent), label1(_title), label2(_value) {
  HOTFIX_CTOR(LabelPair, ctor, _title, _value, _parent);
}

void LabelPair::Refresh(const std::string& _title, const std::string& _value) {
  HOTFIX_VOID(LabelPair, Refresh, _title, _value);
  if (engine::UILabel* l = label1.Get()) l->SetText(_title);
  if (engine::UILabel* l = label2.Get()) l->SetText(_value);
  // Comes last, so a hidden pair appears with its new texts already in place.
  SetVisible(true);
}

void LabelPair::SetVisible(bool _active) {
  HOTFIX_VOID(LabelPair, SetVisible, _active);
  if (engine::GameObject* go = parent.Get()) go->SetActive(_active);
}
