#pragma once
// The hook line every hookable method starts with. The slot is named from the class and the
// method: HOTFIX_VOID(GameMgr, Init) reads the slot "GameMgr" / "__Hotfix_Init". Overloads put
// their number in the name (InvokeStatic_0), property accessors use the accessor name
// (get_AppDomain). While the slot is empty the method runs its own body; once the script has
// filled it, the replacement gets the receiver and the arguments and its result is returned.
//
//   void GameMgr::Init() { HOTFIX_VOID(GameMgr, Init); ... }
//   bool Foo::Has(int id) const { HOTFIX_RET(Foo, Has, id); ... }
//   static int Foo::Count(int a) { HOTFIX_STATIC_RET(Foo, Count, a); ... }
//   Foo::Foo(int a) { ...body...; HOTFIX_CTOR(Foo, ctor, a); }   // last line: the body runs first
//
// Pass the parameters by name: a parameter declared as a non-const reference is an out parameter,
// and the replacement's extra results (after the method's own result, if any) are stored into them.
#include "engine/script/hook_slot.h"

#define HOTFIX_SLOT_(Cls, Slot) (::engine::script::declaredSlot<#Cls, Slot>.slot)

// ", decltype(a), decltype(b) ..." for the arguments: their declared types tell out parameters.
#define HOTFIX_PARENS_ ()
#define HOTFIX_EXPAND_(...) HOTFIX_EXPAND3_(HOTFIX_EXPAND3_(HOTFIX_EXPAND3_(HOTFIX_EXPAND3_(__VA_ARGS__))))
#define HOTFIX_EXPAND3_(...) HOTFIX_EXPAND2_(HOTFIX_EXPAND2_(HOTFIX_EXPAND2_(HOTFIX_EXPAND2_(__VA_ARGS__))))
#define HOTFIX_EXPAND2_(...) HOTFIX_EXPAND1_(HOTFIX_EXPAND1_(HOTFIX_EXPAND1_(HOTFIX_EXPAND1_(__VA_ARGS__))))
#define HOTFIX_EXPAND1_(...) __VA_ARGS__
#define HOTFIX_DECLTYPES_(...) __VA_OPT__(HOTFIX_EXPAND_(HOTFIX_DECLTYPE_NEXT_(__VA_ARGS__)))
#define HOTFIX_DECLTYPE_NEXT_(a, ...) , decltype(a) __VA_OPT__(HOTFIX_DECLTYPE_AGAIN_ HOTFIX_PARENS_(__VA_ARGS__))
#define HOTFIX_DECLTYPE_AGAIN_() HOTFIX_DECLTYPE_NEXT_

#define HOTFIX_VOID(Cls, Name, ...)                                                                   \
  if (::engine::script::IHookTarget* hotfixTarget_ = HOTFIX_SLOT_(Cls, "__Hotfix_" #Name).target)    \
      [[unlikely]] {                                                                                  \
    ::engine::script::CallHookTyped<false, decltype(this) HOTFIX_DECLTYPES_(__VA_ARGS__)>(            \
        *hotfixTarget_, this __VA_OPT__(, ) __VA_ARGS__);                                             \
    return;                                                                                           \
  }

#define HOTFIX_RET(Cls, Name, ...)                                                                    \
  if (::engine::script::IHookTarget* hotfixTarget_ = HOTFIX_SLOT_(Cls, "__Hotfix_" #Name).target)    \
      [[unlikely]] {                                                                                  \
    return ::engine::script::HookReturn{                                                              \
        ::engine::script::CallHookTyped<true, decltype(this) HOTFIX_DECLTYPES_(__VA_ARGS__)>(         \
            *hotfixTarget_, this __VA_OPT__(, ) __VA_ARGS__)};                                        \
  }

#define HOTFIX_STATIC_VOID(Cls, Name, ...)                                                            \
  if (::engine::script::IHookTarget* hotfixTarget_ = HOTFIX_SLOT_(Cls, "__Hotfix_" #Name).target)    \
      [[unlikely]] {                                                                                  \
    ::engine::script::CallHookTyped<false HOTFIX_DECLTYPES_(__VA_ARGS__)>(                            \
        *hotfixTarget_ __VA_OPT__(, ) __VA_ARGS__);                                                   \
    return;                                                                                           \
  }

#define HOTFIX_STATIC_RET(Cls, Name, ...)                                                             \
  if (::engine::script::IHookTarget* hotfixTarget_ = HOTFIX_SLOT_(Cls, "__Hotfix_" #Name).target)    \
      [[unlikely]] {                                                                                  \
    return ::engine::script::HookReturn{                                                              \
        ::engine::script::CallHookTyped<true HOTFIX_DECLTYPES_(__VA_ARGS__)>(                         \
            *hotfixTarget_ __VA_OPT__(, ) __VA_ARGS__)};                                              \
  }

// Constructors: the replacement sees the finished object in addition to the body; its result is
// ignored. Name is ctor, or ctor_0, ctor_1 ... for overloaded constructors.
#define HOTFIX_CTOR(Cls, Name, ...)                                                                   \
  if (::engine::script::IHookTarget* hotfixTarget_ = HOTFIX_SLOT_(Cls, "_c__Hotfix_" #Name).target)  \
      [[unlikely]] {                                                                                  \
    ::engine::script::CallHook(*hotfixTarget_, this __VA_OPT__(, ) __VA_ARGS__);                      \
  }
