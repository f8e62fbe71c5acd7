#pragma once
// Types that exist only in a test register themselves when the test program
// starts (its own object files are always linked whole), before main registers
// the engine's or the game's types; a clash of names still stops the program.
//   HUSH_TEST_REGISTER(Probe) { type.Base<SceneScript>(); type.Op("Ping", &Probe::Ping); }
#include "platform/engine/Registry.h"
#include "platform/engine/StaticState.h"

#define HUSH_TEST_REGISTER(Type)                                              \
  static void HushDescribe_##Type(::hush::TypeBuilder<Type>& type);           \
  [[maybe_unused]] static const bool hushTestRegistered_##Type =              \
      (::hush::Registry::Get().Add<Type>(#Type, &HushDescribe_##Type), true); \
  static void HushDescribe_##Type([[maybe_unused]] ::hush::TypeBuilder<Type>& type)

#define HUSH_TEST_STRUCT(Type)                                                             \
  static void HushDescribeStruct_##Type(::hush::StructBuilder<Type>& s);                   \
  [[maybe_unused]] static const bool hushTestStructRegistered_##Type = [] {                \
    ::hush::StructBuilder<Type> b(::hush::StructRegistry::Get().Add(typeid(Type), #Type)); \
    HushDescribeStruct_##Type(b);                                                          \
    return true;                                                                           \
  }();                                                                                     \
  static void HushDescribeStruct_##Type([[maybe_unused]] ::hush::StructBuilder<Type>& s)

#define HUSH_TEST_STATIC_RESET(Name)                                   \
  static void HushResetStatics_##Name();                               \
  [[maybe_unused]] static const bool hushTestStaticReset_##Name =      \
      (::hush::StaticState::Register(&HushResetStatics_##Name), true); \
  static void HushResetStatics_##Name()
