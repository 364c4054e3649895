#include "boot/state/ab_start_states.h"

#include "boot/state/start_up_flow.h"

void GameABStartState::OnEnter() { StartUpFlow::Instance().Host().StartBundleUpdate(false); }

void VaskABStartState::OnEnter() { StartUpFlow::Instance().Host().StartBundleUpdate(true); }
