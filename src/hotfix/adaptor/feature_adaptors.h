/*
 * Lets client code call script objects through ordinary C++ interfaces. A nested Adaptor converts
 * the arguments of a virtual call to script values, calls the script method of the same name
 * through model, and converts the answer back. Methods with several arguments often write them
 * into a member vector first, in places a static one shared by all wrappers of that class, so
 * filling and invoking must stay together. Record answers are copied out and list answers go
 * through ReadList. The two PVP handlers with real base classes run the base step when the script
 * lacks one, except for GetTeamPetList.
 */
#pragma once
// Adaptors of the feature interfaces: checks, handlers, panels, modules and entries script
// classes implement. An operation the script does not handle gives the default of its result.
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "hotfix/adaptor/feature_interfaces/i_reward_preview_container.h"
#include "hotfix/adaptor/feature_interfaces/i_check_can_fight.h"
#include "core/loop/loop_ports.h"
#include "core/services/pet_can_delete_check.h"
#include "engine/core/game_object.h"
#include "hotfix/adaptor/cross_binding_adaptor.h"
#include "hotfix/adaptor/script_list.h"
#include "hotfix/adaptor/feature_interfaces/i_base_presser.h"
#include "hotfix/adaptor/feature_interfaces/i_item_merge_handle.h"
#include "hotfix/adaptor/feature_interfaces/i_main_scene_ui_check.h"
#include "hotfix/adaptor/feature_interfaces/i_check_delete_npc.h"
#include "hotfix/adaptor/feature_interfaces/i_npc_talk_injector.h"
#include "hotfix/adaptor/feature_interfaces/i_common_pet_selector.h"
#include "hotfix/adaptor/feature_interfaces/i_pet_extra_add_value_event.h"
#include "hotfix/adaptor/feature_interfaces/i_pet_extra_attr_system_event.h"
#include "hotfix/adaptor/feature_interfaces/i_pet_info_container.h"
#include "hotfix/adaptor/feature_interfaces/i_common_pvp_rank_ui_handler.h"
#include "hotfix/adaptor/feature_interfaces/i_pvp_league_match_handler.h"
#include "hotfix/adaptor/feature_interfaces/i_pvp_league_waiting_handler.h"
#include "hotfix/adaptor/feature_interfaces/i_guide_module.h"
#include "hotfix/adaptor/feature_interfaces/i_common_store_handler.h"
#include "hotfix/adaptor/feature_interfaces/i_store_item_info.h"
#include "ui/ui_mgr.h"
#include "ui/widgets/switch_around_tool.h"
#include "hotfix/adaptor/feature_interfaces/i_follow_view.h"

namespace il_adaptor_detail {
// A record the script answered with, copied out; null for none.
template <class R>
std::shared_ptr<R> CopyRecord(const engine::script::Record& r, std::string_view method) {
  // Has to come before the cast: dynamic_cast on null gives null as well, so a script that
  // answered nothing would end in the throw below instead of a null result.
  if (r == nullptr) return nullptr;
  auto* typed = dynamic_cast<R*>(r.get());
  // A record of the wrong type throws instead of returning null, so a caller can read null as "no
  // answer". The method name serves only the message.
  if (typed == nullptr) throw engine::script::ScriptCastError(std::string(method) + " answered a record of another type");
  // The caller gets its own R, separate from the record the script may still hold. If the record
  // is of a class derived from R, only the R part is copied.
  return std::make_shared<R>(*typed);
}

// An object of a subsystem not built here, handed to scripts as it is; scripts only pass it on.
template <class T>
engine::script::Value Opaque(T* p) {
  // A null pointer goes over as an empty Value, not as a client object wrapped around null.
  if (p == nullptr) return {};
  engine::script::ClientObject o;
  o.ptr = p;
  // The tag is the pointer type, not the class. typeid(T*) compiles when T is only forward
  // declared, while typeid(T) would need its full definition.
  o.type = &typeid(T*);
  return engine::script::Value(o);
}
}  // namespace il_adaptor_detail

class IBasePresserILAdaptor : public CrossBindingAdaptor {
 public:
  // Answers of the script decide each check. A script class reaches this wrapper by naming
  // IBasePresser as its NativeBase, as the test scripts do.
  class Adaptor : public ILWrapper<IBasePresser> {
   public:
    using ILWrapper::ILWrapper;
    bool CheckBase(const pb::MsgPetInfo& _petInfo) override {
      // Starts as a refusal. The success flag of the call is dropped, so a script without
      // CheckBase leaves the caller with false and no error.
      bool r = false;
      model.InvokeSingleArg<bool>("CheckBase", engine::script::ToValue(_petInfo), r);
      return r;
    }
    // Slots follow the parameter order, since the script receives them by position: config, added
    // value, pet. A null config is allowed and arrives as nil, so a script may test cfg == nil.
    bool CanPressNext(const ItemConfig* _itemCfg, std::uint32_t _curAddValue, const pb::MsgPetInfo& _petInfo) override {
      args3[0] = engine::script::ToValue(_itemCfg);
      args3[1] = Value(_curAddValue);
      args3[2] = engine::script::ToValue(_petInfo);
      bool r = false;
      model.Invoke<bool>("CanPressNext", r, args3);
      return r;
    }
    bool CheckFinal() override { return model.GetMethodReturn<bool>("CheckFinal"); }
    // The script's answer is fetched as a generic record first and then copied to the message
    // type. Null means the script gave no record; a record of another type throws.
    std::shared_ptr<pb::MsgPetInfo> GetClonePetInfo() override {
      return il_adaptor_detail::CopyRecord<pb::MsgPetInfo>(model.GetMethodReturn<engine::script::Record>("GetClonePetInfo"),
                                                           "GetClonePetInfo");
    }

   private:
    // Static, so all wrappers of this class share the three slots. Each call must write all of
    // them before invoking, or a slot would still carry the argument of an earlier call, perhaps
    // one made on another presser. Calls must also come from one thread at a time.
    static inline std::vector<Value> args3 = std::vector<Value>(3);
  };
  // The name given here is the one scripts put in NativeBase, and the one the registry test
  // expects from BaseCLRTypeName.
  IL_ADAPTOR_SERVES(IBasePresser)
};

class ICheckCanFightILAdaptor : public CrossBindingAdaptor {
 public:
  class Adaptor : public ILWrapper<ICheckCanFight> {
   public:
    using ILWrapper::ILWrapper;
    // A script that does not define the check refuses the fight, because the default of bool is
    // false. A script meant to permit fights therefore has to define it and return true.
    bool IsCanFight() override { return model.GetMethodReturn<bool>("IsCanFight"); }
  };
  IL_ADAPTOR_SERVES(ICheckCanFight)
};

class ICheckCanWalkILAdaptor : public CrossBindingAdaptor {
 public:
  class Adaptor : public ILWrapper<ICheckCanWalk> {
   public:
    using ILWrapper::ILWrapper;
    // The parameter count is part of the match: a script that declares IsCanWalk(x) does not
    // implement this operation, and walking stays refused even if its body returns true.
    bool IsCanWalk() override { return model.GetMethodReturn<bool>("IsCanWalk"); }
  };
  IL_ADAPTOR_SERVES(ICheckCanWalk)
};

class ICheckChangeSceneILAdaptor : public CrossBindingAdaptor {
 public:
  class Adaptor : public ILWrapper<ICheckChangeScene> {
   public:
    using ILWrapper::ILWrapper;
    // False also covers a script without the method, so a caller cannot tell a deliberate refusal
    // from a missing check.
    bool IsCanChangeScene() override { return model.GetMethodReturn<bool>("IsCanChangeScene"); }
  };
  IL_ADAPTOR_SERVES(ICheckChangeScene)
};

class ICheckDeleteNpcILAdaptor : public CrossBindingAdaptor {
 public:
  class Adaptor : public ILWrapper<ICheckDeleteNpc> {
   public:
    using ILWrapper::ILWrapper;
    // The id is converted in place and passed as the single argument, so this call needs no shared
    // argument vector.
    bool IsCanDelete(std::uint32_t _npcId) override { return model.GetMethodReturn<bool>("IsCanDelete", Value(_npcId)); }
  };
  IL_ADAPTOR_SERVES(ICheckDeleteNpc)
};

class ICheckPetCanDeleteILAdaptor : public CrossBindingAdaptor {
 public:
  class Adaptor : public ILWrapper<ICheckPetCanDelete> {
   public:
    using ILWrapper::ILWrapper;
    // Pet ids use the full unsigned 64-bit range, unlike the 32-bit npc ids above; do not narrow
    // the id on its way to the script.
    bool IsCanPetDelete(std::uint64_t _petId) override {
      return model.GetMethodReturn<bool>("IsCanPetDelete", Value(_petId));
    }
    // Without a script method this gives ePCDT_None while IsCanPetDelete gives false, so a refusal
    // can arrive with no kind attached to it.
    ePetCanDeleteType GetPetCanDeleteType() override {
      return model.GetMethodReturn<ePetCanDeleteType>("GetPetCanDeleteType");
    }
  };
  IL_ADAPTOR_SERVES(ICheckPetCanDelete)
};

class ICommonStoreHandlerILAdaptor : public CrossBindingAdaptor {
 public:
  class Adaptor : public ILWrapper<ICommonStoreHandler> {
   public:
    using ILWrapper::ILWrapper;
    // eCT_None is what a script without the method yields, so callers have to expect it beside the
    // real currencies.
    eCurrencyType GetCurrencyType() override { return model.GetMethodReturn<eCurrencyType>("GetCurrencyType"); }
  };
  IL_ADAPTOR_SERVES(ICommonStoreHandler)
};

class IFollowViewILAdaptor : public CrossBindingAdaptor {
 public:
  class Adaptor : public ILWrapper<IFollowView> {
   public:
    using ILWrapper::ILWrapper;
    // These three steps drop the result of Invoke, so a step the script lacks passes silently and
    // the caller is not told.
    void DoRun() override { model.Invoke("DoRun"); }
    void DoIdle() override { model.Invoke("DoIdle"); }
    void DoWalk() override { model.Invoke("DoWalk"); }
  };
  IL_ADAPTOR_SERVES(IFollowView)
};

class IGuideModuleILAdaptor : public CrossBindingAdaptor {
 public:
  class Adaptor : public ILWrapper<IGuideModule> {
   public:
    using ILWrapper::ILWrapper;
    // Init, Run and Release are forwarded one to one. The wrapper keeps no state and does not
    // check their order; that is left to the caller and the script.
    void Init() override { model.Invoke("Init"); }
    void Run() override { model.Invoke("Run"); }
    void Release() override { model.Invoke("Release"); }
    // Asks the script afresh on each call; false is also the answer when the script has no such
    // method.
    bool IsGuiding() override { return model.GetMethodReturn<bool>("IsGuiding"); }
  };
  IL_ADAPTOR_SERVES(IGuideModule)
};

class IItemMergeHandleILAdaptor : public CrossBindingAdaptor {
 public:
  class Adaptor : public ILWrapper<IItemMergeHandle> {
   public:
    using ILWrapper::ILWrapper;
    // Only Show carries the item id. The two button steps below pass nothing, so a script that
    // needs the item there has to remember it from Show.
    void Show(std::uint32_t _itemId) override { model.InvokeSingleArg("Show", Value(_itemId)); }
    void onMergeBtnClicked() override { model.Invoke("onMergeBtnClicked"); }
    void onAllMergeBtnClicked() override { model.Invoke("onAllMergeBtnClicked"); }
  };
  IL_ADAPTOR_SERVES(IItemMergeHandle)
};

class IMainSceneUICheckILAdaptor : public CrossBindingAdaptor {
 public:
  class Adaptor : public ILWrapper<IMainSceneUICheck> {
   public:
    using ILWrapper::ILWrapper;
    // A missing check reads as false, which keeps the main scene UI from opening.
    bool IsCanOpenMainSceneUI() override { return model.GetMethodReturn<bool>("IsCanOpenMainSceneUI"); }
  };
  IL_ADAPTOR_SERVES(IMainSceneUICheck)
};

class IPetExtraAddValueEventILAdaptor : public CrossBindingAdaptor {
 public:
  class Adaptor : public ILWrapper<IPetExtraAddValueEvent> {
   public:
    using ILWrapper::ILWrapper;
    // The pet goes in slot 0 and the value type in slot 1, matching the order of the script's
    // parameters.
    float GetPetExtraAddValue(const pb::MsgPetInfo& _petInfo, ePetValueType _valueType) override {
      args2[0] = engine::script::ToValue(_petInfo);
      args2[1] = Value(_valueType);
      // Zero is the neutral answer: a script without the method adds nothing to the pet's value.
      float r = 0.0f;
      model.Invoke<float>("GetPetExtraAddValue", r, args2);
      return r;
    }

   private:
    std::vector<Value> args2 = std::vector<Value>(2);  // one per wrapper
  };
  IL_ADAPTOR_SERVES(IPetExtraAddValueEvent)
};

class IPetExtraAttrSystemEventILAdaptor : public CrossBindingAdaptor {
 public:
  class Adaptor : public ILWrapper<IPetExtraAttrSystemEvent> {
   public:
    using ILWrapper::ILWrapper;
    // A null result means the script had no extra attributes to give or lacks the method. Callers
    // must test for null before reading the message.
    std::shared_ptr<pb::MsgPetExtraAttrSystem> GetPetExtraAttrSystemEvent(const pb::MsgPetInfo& _petInfo) override {
      return il_adaptor_detail::CopyRecord<pb::MsgPetExtraAttrSystem>(
          model.GetMethodReturn<engine::script::Record>("GetPetExtraAttrSystemEvent", engine::script::ToValue(_petInfo)),
          "GetPetExtraAttrSystemEvent");
    }
  };
  IL_ADAPTOR_SERVES(IPetExtraAttrSystemEvent)
};

class IPvpLeagueWaitingHandlerILAdaptor : public CrossBindingAdaptor {
 public:
  class Adaptor : public ILWrapper<IPvpLeagueWaitingHandler> {
   public:
    using ILWrapper::ILWrapper;
    // The default false keeps the give-up button hidden unless the script explicitly shows it.
    bool IsGiveUpButtonVisible() override { return model.GetMethodReturn<bool>("IsGiveUpButtonVisible"); }
    void Init() override { model.Invoke("Init"); }
    void Release() override { model.Invoke("Release"); }
    void GiveUpBtnClicked() override { model.Invoke("GiveUpBtnClicked"); }
  };
  IL_ADAPTOR_SERVES(IPvpLeagueWaitingHandler)
};

class IStoreItemInfoILAdaptor : public CrossBindingAdaptor {
 public:
  // Nothing is cached here: each getter runs the script again, so two reads of the price or the
  // remaining count may differ if the script's state changed in between.
  class Adaptor : public ILWrapper<IStoreItemInfo> {
   public:
    using ILWrapper::ILWrapper;
    std::uint32_t GetStoreId() override { return model.GetMethodReturn<std::uint32_t>("GetStoreId"); }
    eStoreType GetStoreType() override { return model.GetMethodReturn<eStoreType>("GetStoreType"); }
    // Null when the script names no config, so callers must check the pointer. It is passed
    // through as the script gave it, without a copy.
    const ItemConfig* GetItemConfig() override { return model.GetMethodReturn<ItemConfig*>("GetItemConfig"); }
    std::uint32_t GetPrice() override { return model.GetMethodReturn<std::uint32_t>("GetPrice"); }
    // With no script method this reads "not limited" while GetLeftCnt reads 0, so a zero count by
    // itself does not prove that an item is sold out.
    bool IsBuyCntLimit() override { return model.GetMethodReturn<bool>("IsBuyCntLimit"); }
    std::uint32_t GetLeftCnt() override { return model.GetMethodReturn<std::uint32_t>("GetLeftCnt"); }
  };
  IL_ADAPTOR_SERVES(IStoreItemInfo)
};

class ISwitchObjectILAdaptor : public CrossBindingAdaptor {
 public:
  class Adaptor : public ILWrapper<ISwitchObject> {
   public:
    using ILWrapper::ILWrapper;
    // Both switch steps are optional for the script: the result of Invoke is ignored, and a
    // missing one changes nothing here.
    void OnSwitchIn() override { model.Invoke("OnSwitchIn"); }
    void OnSwitchOut() override { model.Invoke("OnSwitchOut"); }
    std::string ToString() { return ForwardToString(ScriptTypeName()); }
  };
  IL_ADAPTOR_SERVES(ISwitchObject)
};

class ICommonPetSelectorILAdaptor : public CrossBindingAdaptor {
 public:
  class Adaptor : public ILWrapper<ICommonPetSelector> {
   public:
    using ILWrapper::ILWrapper;
    // The optional keeps "no parent named" apart from a name that happens to be empty; a script
    // without the method gives nullopt.
    std::optional<std::string> GetParentGOName() override {
      return model.GetMethodReturn<std::optional<std::string>>("GetParentGOName");
    }
    void InitContainer(engine::GameObject* _parentGO) override {
      args1[0] = engine::script::ToValue(_parentGO);
      model.Invoke("InitContainer", std::span<const Value>(args1));
    }
    // The list goes over by its address, so it has to stay alive for the whole call, and a script
    // should not keep it for later.
    void RefreshContainer(const std::vector<std::uint64_t>& _petIds, bool _isReposition) override {
      args2[0] = engine::script::ToValue(&_petIds);
      args2[1] = Value(_isReposition);
      model.Invoke("RefreshContainer", std::span<const Value>(args2));
    }
    // Fliter and IsForbid both default to false, and so do OnAdd and OnRemove: a script that
    // defines none of them neither passes nor forbids a pet and accepts no change.
    bool Fliter(const pb::MsgPetInfo& _petInfo) override { return One("Fliter", _petInfo); }
    bool IsForbid(const pb::MsgPetInfo& _petInfo) override { return One("IsForbid", _petInfo); }
    // The wrapper itself never edits _petIds; it passes the list's address and the pet, and
    // returns the script's verdict.
    bool OnAdd(std::vector<std::uint64_t>& _petIds, const pb::MsgPetInfo& _petInfo) override {
      return Two("OnAdd", _petIds, _petInfo);
    }
    bool OnRemove(std::vector<std::uint64_t>& _petIds, const pb::MsgPetInfo& _petInfo) override {
      return Two("OnRemove", _petIds, _petInfo);
    }
    void Clear() override { model.Invoke("Clear"); }
    void OnPreOpen() override { model.Invoke("OnPreOpen"); }
    void OnPreClose() override { model.Invoke("OnPreClose"); }

   private:
    // Common path for the checks that take just a pet. The method name must equal the script's
    // spelling, as in "Fliter", since the lookup goes by that text.
    bool One(std::string_view method, const pb::MsgPetInfo& _petInfo) {
      args1[0] = engine::script::ToValue(_petInfo);
      bool r = false;
      model.Invoke<bool>(method, r, args1);
      return r;
    }
    // Common path for OnAdd and OnRemove: list in slot 0, pet in slot 1. It writes the same two
    // slots as RefreshContainer, whose second slot holds a bool, so both must be set anew for each
    // call.
    bool Two(std::string_view method, const std::vector<std::uint64_t>& _petIds, const pb::MsgPetInfo& _petInfo) {
      args2[0] = engine::script::ToValue(&_petIds);
      args2[1] = engine::script::ToValue(_petInfo);
      bool r = false;
      model.Invoke<bool>(method, r, args2);
      return r;
    }
    // Shared by every selector; each call fills them just before it invokes.
    static inline std::vector<Value> args1 = std::vector<Value>(1);
    // Two slots, serving RefreshContainer, OnAdd and OnRemove.
    static inline std::vector<Value> args2 = std::vector<Value>(2);
  };
  IL_ADAPTOR_SERVES(ICommonPetSelector)
};

class INpcTalkInjectorILAdaptor : public CrossBindingAdaptor {
 public:
  class Adaptor : public ILWrapper<INpcTalkInjector> {
   public:
    using ILWrapper::ILWrapper;
    // Nullopt and an empty list differ. A missing method gives nullopt, while a script returning
    // {} gives a list with no items, so callers should test the optional before the size.
    std::optional<std::vector<NpcTalkItem>> GetNpcTalkItems(std::uint32_t _npcId) override {
      // Taken as a raw Value because the list still has to be read element by element; ReadList
      // gets the method name and the domain the value belongs to.
      Value r;
      if (!model.InvokeSingleArg<Value>("GetNpcTalkItems", Value(_npcId), r)) return std::nullopt;
      return il_adaptor_detail::ReadList<NpcTalkItem>(AppDomain(), r, "GetNpcTalkItems");
    }
    // The npc may be null and then arrives as an empty value; otherwise the script gets an opaque
    // handle that it can hand back but not look into.
    void OnItemSelected(NpcObject* _npcObject, const TalkItemParam& _itemParam) override {
      args2[0] = il_adaptor_detail::Opaque(_npcObject);
      args2[1] = engine::script::ToValue(_itemParam);
      model.Invoke("OnItemSelected", std::span<const Value>(args2));
    }

   private:
    static inline std::vector<Value> args2 = std::vector<Value>(2);
  };
  IL_ADAPTOR_SERVES(INpcTalkInjector)
};

class IPetInfoContainerILAdaptor : public CrossBindingAdaptor {
 public:
  class Adaptor : public ILWrapper<IPetInfoContainer> {
   public:
    using ILWrapper::ILWrapper;
    // SetVisible, Refresh and Clear drop the call's result, so a container script may leave any of
    // them out. IsVaild then answers false.
    void SetVisible(bool _isVisible) override { model.InvokeSingleArg("SetVisible", Value(_isVisible)); }
    bool IsVaild(const PetInfoContainerData& _data) override {
      return model.GetMethodReturn<bool>("IsVaild", engine::script::ToValue(_data));
    }
    void Refresh(const PetInfoContainerData& _data) override {
      model.InvokeSingleArg("Refresh", engine::script::ToValue(_data));
    }
    void Clear() override { model.Invoke("Clear"); }
  };
  IL_ADAPTOR_SERVES(IPetInfoContainer)
};

class IRewardPreviewContainerILAdaptor : public CrossBindingAdaptor {
 public:
  class Adaptor : public ILWrapper<IRewardPreviewContainer> {
   public:
    using ILWrapper::ILWrapper;
    void Refresh(eActivityType _atyType, const std::vector<RewardPreviewUIData>& _previewDatas,
                 std::int32_t _selectedIndex) override {
      // The enum is widened to a signed 64-bit integer, so the script compares it with plain
      // numbers.
      args2[0] = Value(static_cast<std::int64_t>(_atyType));
      // Passed by address like the pet lists above, so the tabs must outlive the call.
      args2[1] = engine::script::ToValue(&_previewDatas);
      args2[2] = Value(_selectedIndex);
      model.Invoke("Refresh", std::span<const Value>(args2));
    }
    void OnSelectTab(const RewardPreviewUIData& _data) override {
      model.InvokeSingleArg("OnSelectTab", engine::script::ToValue(_data));
    }

   private:
    // Three slots, one for each argument of Refresh; the size has to match the script's parameter
    // count.
    static inline std::vector<Value> args2 = std::vector<Value>(3);
  };
  IL_ADAPTOR_SERVES(IRewardPreviewContainer)
};

// A script rank handler: each step the script lacks runs the handler base.
class ICommonPvpRankUIHandlerILAdaptor : public CrossBindingAdaptor {
 public:
  // Derives from the handler itself instead of ILWrapper, because the base has working steps to
  // fall back on. Invoke returning false means the script has no such step.
  class Adaptor : public ICommonPvpRankUIHandler, public CrossBindingWrapper {
   public:
    // The base is built with two null arguments, so rankUI starts out null. Bases are initialised
    // in declaration order, the handler before the wrapper, so no script call is possible while
    // the handler is being constructed.
    Adaptor(ScriptDomain* domain, Value script)
        : ICommonPvpRankUIHandler(nullptr, nullptr), CrossBindingWrapper(domain, std::move(script)) {}
    // The cast picks the handler part of this object, whose address can differ from that of the
    // wrapper part under multiple inheritance. Setting backed keeps the link to this wrapper.
    engine::script::ClientObject ServedObject() override {
      engine::script::ClientObject o = engine::script::MakeClientObject(static_cast<ICommonPvpRankUIHandler*>(this));
      o.backed = this;
      return o;
    }
    void Refresh() override {
      if (!model.Invoke("Refresh")) ICommonPvpRankUIHandler::Refresh();
    }
    void GetRankReq() override {
      if (!model.Invoke("GetRankReq")) ICommonPvpRankUIHandler::GetRankReq();
    }
    // A script that defines this replaces the base step entirely. Otherwise the base runs, and its
    // own call to Refresh is virtual, so it comes back through this wrapper to the script's
    // Refresh.
    void OnGetRankRes(bool _refresh) override {
      args1[0] = Value(_refresh);
      if (!model.Invoke("OnGetRankRes", std::span<const Value>(args1))) ICommonPvpRankUIHandler::OnGetRankRes(_refresh);
    }
    void OnPreOpen() override {
      if (!model.Invoke("OnPreOpen")) ICommonPvpRankUIHandler::OnPreOpen();
    }
    void OnPreClose() override {
      if (!model.Invoke("OnPreClose")) ICommonPvpRankUIHandler::OnPreClose();
    }

   private:
    static inline std::vector<Value> args1 = std::vector<Value>(1);
  };
  IL_ADAPTOR_SERVES(ICommonPvpRankUIHandler)
};

// A script league match handler, made for the league match screen of the moment.
class IPvpLeagueMatchHandlerILAdaptor : public CrossBindingAdaptor {
 public:
  class Adaptor : public IPvpLeagueMatchHandler, public CrossBindingWrapper {
   public:
    // The screen is looked up by name once, during construction, and handed to the base. The
    // wrapper does not repeat the lookup, so create it when the screen to serve is the one UIMgr
    // returns.
    Adaptor(ScriptDomain* domain, Value script)
        : IPvpLeagueMatchHandler(UIMgr::Instance().GetUI("PvpLeagueMatchUI")),
          CrossBindingWrapper(domain, std::move(script)) {}
    engine::script::ClientObject ServedObject() override {
      engine::script::ClientObject o = engine::script::MakeClientObject(static_cast<IPvpLeagueMatchHandler*>(this));
      o.backed = this;
      return o;
    }
    void OnAddPet(const pb::MsgPetInfo& _petInfo) override {
      // Built locally for each call, so a script that triggers OnRemovePet from inside OnAddPet
      // cannot overwrite these arguments.
      const std::vector<Value> args1{engine::script::ToValue(_petInfo)};
      if (!model.Invoke("OnAddPet", std::span<const Value>(args1))) IPvpLeagueMatchHandler::OnAddPet(_petInfo);
    }
    void OnRemovePet(const pb::MsgPetInfo& _petInfo) override {
      const std::vector<Value> args1{engine::script::ToValue(_petInfo)};
      if (!model.Invoke("OnRemovePet", std::span<const Value>(args1))) IPvpLeagueMatchHandler::OnRemovePet(_petInfo);
    }
    void OnPreOpen() override {
      if (!model.Invoke("OnPreOpen")) IPvpLeagueMatchHandler::OnPreOpen();
    }
    void OnPreClose() override {
      if (!model.Invoke("OnPreClose")) IPvpLeagueMatchHandler::OnPreClose();
    }
    // Script first, base second, never both: a script that wants the base behaviour as well has to
    // arrange for it itself.
    void Refresh() override {
      if (!model.Invoke("Refresh")) IPvpLeagueMatchHandler::Refresh();
    }
    void OnStartMatchButtonClicked() override {
      if (!model.Invoke("OnStartMatchButtonClicked")) IPvpLeagueMatchHandler::OnStartMatchButtonClicked();
    }
    // No fallback: a script without it answers no list even though the base has one.
    std::optional<std::vector<pb::MsgPetInfo>> GetTeamPetList(std::int32_t _teamIndex) override {
      // Three outcomes: no such method gives nullopt here, a script null is read by ReadList as
      // nullopt too, and a script array becomes a list in the same order.
      Value r;
      if (!model.InvokeSingleArg<Value>("GetTeamPetList", Value(_teamIndex), r)) return std::nullopt;
      return il_adaptor_detail::ReadList<pb::MsgPetInfo>(AppDomain(), r, "GetTeamPetList");
    }
  };
  IL_ADAPTOR_SERVES(IPvpLeagueMatchHandler)
};
