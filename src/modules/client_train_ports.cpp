#include "modules/client_train_ports.h"

#include "modes/train/flow/expedition_run_flow.h"

void InstallTrainPorts() { ExpeditionRunFlow::Instance().Install(); }
