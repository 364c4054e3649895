#pragma once
// The seams of the assembled client and which of them are still on their defaults. A seam (a
// `*Host` or `*Hooks` slot, a port) whose subsystem is not part of the build waits on the list in
// waiting_seams.cpp, which names the subsystem that will fill it; every other seam is filled when
// the client is assembled. The assembled-client test holds the two together.
#include <string>
#include <string_view>
#include <vector>

struct WaitingSeam {
  std::string_view seam;
  std::string_view subsystem;
  // A member of an installed host that answers for the missing subsystem, or a relay event the
  // subsystem will raise: the audit cannot see it, so it leaves the list by hand in that change.
  bool unseen = false;
};

const std::vector<WaitingSeam>& WaitingSeams();

// Every seam by name, with whether it holds more than its default now.
struct SeamState {
  std::string seam;
  bool filled = false;
};
std::vector<SeamState> AuditClientSeams();

// What is wrong with the seams now: each seam on its default that is not on the waiting list,
// each listed seam that is filled (it leaves the list), and each listed name no seam has.
std::vector<std::string> SeamAuditFaults();
