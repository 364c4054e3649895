// Checks the speed goals of bench/goals.txt against the JSON results of one benchmark run
// (--benchmark_out, one <executable>.json per benchmark in the results folder). Prints every
// goal's ratio, marks the ones that miss and exits 1 when one misses or cannot be measured.
//
//   bench_goals <goals.txt> <results folder>
#include <cstdio>
#include <fstream>
#include <iostream>
#include <map>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

namespace {

// One row of the goals file. Both measured and baseline name benchmarks in the results of the same
// executable, and their quotient is held against goal with op.
struct Goal {
  std::string executable;
  std::string measured;
  std::string baseline;
  std::string op;
  double goal = 0.0;
  std::string feature;
  int line = 0;
};

// Refuses the whole file at the first malformed line, so a typing error cannot quietly drop a goal
// from the check.
std::optional<std::vector<Goal>> ReadGoals(const std::string& path) {
  std::ifstream in(path);
  if (!in) {
    std::cerr << "bench_goals: cannot read " << path << "\n";
    return std::nullopt;
  }
  std::vector<Goal> goals;
  std::string text;
  for (int line = 1; std::getline(in, text); ++line) {
    const auto first = text.find_first_not_of(" \t\r");
    // The \r in the set above makes an empty line with a Windows line ending count as blank too.
    if (first == std::string::npos || text[first] == '#') continue;
    std::istringstream fields(text);
    Goal g;
    g.line = line;
    std::string goal;
    // Fields are split at white space, so benchmark names cannot hold spaces. A short line leaves
    // the later strings empty, and the check below refuses it.
    fields >> g.executable >> g.measured >> g.baseline >> g.op >> goal;
    // The feature is the rest of the line, spaces included, and may be empty.
    std::getline(fields >> std::ws, g.feature);
    std::size_t used = 0;
    try {
      g.goal = std::stod(goal, &used);
    } catch (const std::exception&) {
      used = 0;
    }
    // The number must fill its whole field: "1.5x" parses as 1.5 with 3 of its 4 characters used
    // and is refused, as is text that makes stod throw, where used is 0.
    if (g.baseline.empty() || (g.op != "<=" && g.op != ">=") || used == 0 || used != goal.size()) {
      std::cerr << path << ":" << line << ": expected: executable measured baseline <=|>= goal feature\n";
      return std::nullopt;
    }
    goals.push_back(std::move(g));
  }
  return goals;
}

// Processor seconds of one iteration of each benchmark: the median of a repeated run, else the
// mean of the repetitions (a single run is its own mean).
class Results {
 public:
  explicit Results(std::string folder) : folder_(std::move(folder)) {}

  // Gives nullopt when the executable's file or the benchmark in it was not found, which main
  // reports as NOT MEASURED.
  std::optional<double> Seconds(const std::string& executable, const std::string& name) {
    const Times& times = Load(executable);
    for (const char* kind : {"median", "mean"}) {
      const auto it = times.find(name + "/" + kind);
      if (it != times.end()) return it->second;
    }
    return std::nullopt;
  }

 private:
  using Times = std::map<std::string, double>;

  // A unit other than these three passes through unchanged, as seconds.
  static double ToSeconds(double value, const std::string& unit) {
    if (unit == "ns") return value * 1e-9;
    if (unit == "us") return value * 1e-6;
    if (unit == "ms") return value * 1e-3;
    return value;
  }

  const Times& Load(const std::string& executable) {
    // The empty entry goes in before the file is read, so a missing or broken file is remembered
    // as having no times and is not opened again. References into the map stay valid as further
    // executables are added.
    auto [it, fresh] = cache_.try_emplace(executable);
    if (!fresh) return it->second;
    std::ifstream in(folder_ + "/" + executable + ".json");
    if (!in) return it->second;
    // With exceptions turned off, a syntax error gives a discarded value, tested on the next line.
    nlohmann::json doc = nlohmann::json::parse(in, nullptr, false);
    if (doc.is_discarded() || !doc.contains("benchmarks")) return it->second;
    std::map<std::string, std::pair<double, int>> sums;
    for (const nlohmann::json& b : doc["benchmarks"]) {
      // run_name lacks the aggregate suffix that name carries, so a median is filed under the same
      // key as its repetitions.
      const std::string name = b.value("run_name", b.value("name", ""));
      // A benchmark on manual time reports the processor time it measured itself (another
      // thread's, say) as its time.
      const bool manual = name.ends_with("/manual_time");
      const double seconds = ToSeconds(b.value(manual ? "real_time" : "cpu_time", 0.0), b.value("time_unit", "ns"));
      // Aggregate rows must stay out of the sums, or they would be averaged in as if they were
      // repetitions.
      if (b.value("run_type", "iteration") == "aggregate") {
        if (b.value("aggregate_name", "") == "median") it->second[name + "/median"] = seconds;
        continue;
      }
      auto& [sum, count] = sums[name];
      sum += seconds;
      ++count;
    }
    // Repetitions of 2, 3 and 4 ms sum to 0.009 s over a count of 3, giving 0.003 s. An entry
    // exists only once a row was counted, so the divisor is at least 1.
    for (const auto& [name, s] : sums) it->second[name + "/mean"] = s.first / s.second;
    return it->second;
  }

  std::string folder_;
  std::map<std::string, Times> cache_;
};

}  // namespace

// Exits with 2 when the arguments or the goals file are unusable, apart from the 1 that stands for
// a missed goal.
int main(int argc, char** argv) {
  if (argc != 3) {
    std::cerr << "usage: bench_goals <goals.txt> <results folder>\n";
    return 2;
  }
  const std::optional<std::vector<Goal>> goals = ReadGoals(argv[1]);
  if (!goals) return 2;
  Results results(argv[2]);
  int misses = 0;
  std::printf("%-24s %-34s %-34s %8s %9s\n", "executable", "measured", "baseline", "ratio", "goal");
  for (const Goal& g : *goals) {
    const std::optional<double> measured = results.Seconds(g.executable, g.measured);
    const std::optional<double> baseline = results.Seconds(g.executable, g.baseline);
    const std::string target = g.op + " " + [&] {
      char buf[32];
      std::snprintf(buf, sizeof buf, "%g", g.goal);
      return std::string(buf);
    }();
    // A zero baseline would make the ratio meaningless, so it counts as a miss just like an absent
    // result.
    if (!measured || !baseline || *baseline <= 0.0) {
      ++misses;
      std::printf("%-24s %-34s %-34s %8s %9s  NOT MEASURED  %s\n", g.executable.c_str(), g.measured.c_str(),
                  g.baseline.c_str(), "-", target.c_str(), g.feature.c_str());
      continue;
    }
    const double ratio = *measured / *baseline;
    // ReadGoals lets only two operators through, so anything but "<=" is ">=". Times of 3 us and 2
    // us give 1.5, which holds for "<= 2" and misses for ">= 2".
    const bool holds = g.op == "<=" ? ratio <= g.goal : ratio >= g.goal;
    if (!holds) ++misses;
    std::printf("%-24s %-34s %-34s %8.2f %9s  %-12s  %s\n", g.executable.c_str(), g.measured.c_str(), g.baseline.c_str(), ratio,
                target.c_str(), holds ? "ok" : "MISS", g.feature.c_str());
  }
  std::printf("%zu goals, %d missed\n", goals->size(), misses);
  return misses == 0 ? 0 : 1;
}
