/*
 * Keeps the stored flags in redpointDict and the parent-child tree in relativeDict. SetValue
 * writes a flag, announces it and can climb to the root, while GetValue goes the other way and
 * works out a parent from its descendants. Init has to run before the first query, since without
 * the tree every type counts as a leaf.
 */
#include "ui/dialog/redpoint_mgr.h"
#include "core/util/hotfix_hook.h"

#include <algorithm>

void RedpointMgr::Init() {
  HOTFIX_VOID(RedpointMgr, Init);
  using T = eRedpointType;
  // Clearing first keeps a second Init from listing each parent twice. Types not named below have
  // neither parent nor children and answer from their own flag.
  relativeDict.clear();
  AddRelative(T::Consortia, {T::ConsortiaInfo, T::ConsortiaMember, T::ConsortiaQuest, T::ConsortiaBoss});
  AddRelative(T::ConsortiaInfo, {T::ConsortiaLevelUp});
  AddRelative(T::ConsortiaMember, {T::ConsortiaApplyListUpdate});
  AddRelative(T::ConsortiaQuest, {T::ConsortiaCanAcceptQuest, T::ConsortiaQuestCanGetReward});
  AddRelative(T::ConsortiaBoss, {T::ConsortiaCanSummonBoss, T::ConsortiaCanFightBoss});
  AddRelative(T::Bag, {T::ItemSynthesizable, T::FragmentSynthesizable});
  AddRelative(T::Map, {T::MapPetDexReward});
}

void RedpointMgr::Release() {
  HOTFIX_VOID(RedpointMgr, Release);
  redpointDict.clear();
  relativeDict.clear();
}

void RedpointMgr::AddRelative(eRedpointType parent, std::vector<eRedpointType> children) {
  relativeDict.push_back({parent, std::move(children)});
}

// The result points into relativeDict, so it holds only until the tree changes. Null means the
// type is a leaf.
const std::vector<eRedpointType>* RedpointMgr::Children(eRedpointType type) const {
  for (const Relative& r : relativeDict) {
    if (r.parent == type) return &r.children;
  }
  return nullptr;
}

void RedpointMgr::SetValue(eRedpointType _type, bool _value, bool _includeParent) {
  HOTFIX_VOID(RedpointMgr, SetValue, _type, _value, _includeParent);
  redpointDict[_type] = _value;
  // Announced even when the value is the same as before, and before any parent is touched.
  OnChangeStateAction.Invoke(_type, _value);
  if (!_includeParent) return;
  const eRedpointType parent = GetParentType(_type);
  // The parent's value is worked out after the child's is stored. If ConsortiaCanAcceptQuest goes
  // false while ConsortiaQuestCanGetReward is true, ConsortiaQuest and then Consortia are
  // announced as true. The climb ends at None, so the tree must not contain a loop.
  if (parent != eRedpointType::None) SetValue(parent, GetValue(parent), true);
}

bool RedpointMgr::GetValue(eRedpointType _type) const {
  HOTFIX_RET(RedpointMgr, GetValue, _type);
  const std::vector<eRedpointType>* children = Children(_type);
  if (children != nullptr && !children->empty()) {
    return std::any_of(children->begin(), children->end(), [this](eRedpointType c) { return GetValue(c); });
  }
  // A lookup with find adds no entry, and a type that was never set reads as false.
  auto it = redpointDict.find(_type);
  return it != redpointDict.end() && it->second;
}

void RedpointMgr::DisableRedpoint(eRedpointType _type) {
  HOTFIX_VOID(RedpointMgr, DisableRedpoint, _type);
  if (const std::vector<eRedpointType>* children = Children(_type)) {
    // A copy: a handler may not change the tree, but the walk must not depend on it.
    const std::vector<eRedpointType> list = *children;
    for (eRedpointType c : list) SetValue(c, false, false);
  }
  SetValue(_type, false, false);
}

eRedpointType RedpointMgr::GetParentType(eRedpointType _type) const {
  HOTFIX_RET(RedpointMgr, GetParentType, _type);
  for (const Relative& r : relativeDict) {
    if (std::find(r.children.begin(), r.children.end(), _type) != r.children.end()) return r.parent;
  }
  return eRedpointType::None;
}
