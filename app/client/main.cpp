#include "engine/log/log.h"

int main() {
  ELOG_INFO("client: started");
  return 0;
}
