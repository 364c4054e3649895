#include "store/manager/store_tool.h"

bool StoreTool::IsStoreUnlock(eStoreUnlockType _unlockType, std::uint32_t _param1) {
  switch (_unlockType) {
    case eStoreUnlockType::eSUT_None: return true;
    case eStoreUnlockType::eSUT_PassGym: return StorePorts::Instance().IsPassedGym(_param1);
    default: return false;
  }
}
