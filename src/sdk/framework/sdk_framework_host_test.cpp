/*
 * Adds the host to an object and checks that a receiver and a native message target appear with
 * it.
 */
#include "sdk/framework/sdk_framework_host.h"

#include <gtest/gtest.h>

#include "engine/core/game_object.h"
#include "engine/native/native_sdk.h"
#include "sdk/framework/tirq_sdk_receiver.h"

namespace {

TEST(SdkFrameworkHost, BringsTheReceiverSoNativeMessagesArrive) {
  // Holds only while no earlier test in this process has left a message target set.
  EXPECT_FALSE(engine::NativeSdk::Instance().HasMessageTarget());
  engine::GameObject* go = engine::GameObject::Create("SdkFrameworkHost");
  go->AddComponent<SdkFrameworkHost>();
  EXPECT_NE(go->GetComponent<TirqSDKFrameWork::_TirqSDKReceiver>(), nullptr);
  EXPECT_TRUE(engine::NativeSdk::Instance().HasMessageTarget());
}

}  // namespace
