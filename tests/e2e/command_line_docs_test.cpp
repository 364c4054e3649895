// The option tables of docs/ against what the two executables print for --help, so that the pages a
// newcomer reads cannot drift from the programs.
#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "tests/support/source_tree.h"
#include "tools/localserver/testing/client_process.h"

namespace {

namespace fs = std::filesystem;

// What the command prints on its standard output, and its exit status.
std::string RunCommand(const std::string& command, int& status) {
  std::string out;
  FILE* pipe = ::popen(command.c_str(), "r");
  if (pipe == nullptr) {
    status = -1;
    return out;
  }
  char buffer[512];
  while (std::fgets(buffer, sizeof buffer, pipe) != nullptr) out += buffer;
  status = ::pclose(pipe);
  return out;
}

// The help's option lines, "  --flag VALUE   what it does": the flag with its value.
std::vector<std::string> HelpOptions(const std::string& help) {
  std::vector<std::string> options;
  std::istringstream lines(help);
  for (std::string line; std::getline(lines, line);) {
    if (!line.starts_with("  --")) continue;
    const std::string rest = line.substr(2);
    options.push_back(rest.substr(0, rest.find("  ")));
  }
  return options;
}

// The page's table rows that start with an option in backticks: "| `--flag VALUE` | ...".
std::vector<std::string> DocOptions(const fs::path& page) {
  std::vector<std::string> options;
  std::ifstream in(page);
  for (std::string line; std::getline(in, line);) {
    if (!line.starts_with("| `--")) continue;
    const std::size_t close = line.find('`', 3);
    options.push_back(line.substr(3, close - 3));
  }
  return options;
}

struct Program {
  const char* name;
  fs::path executable;
  fs::path page;
};

TEST(CommandLineDocsTest, EachProgramsHelpListsTheOptionsOfItsDocsPageInTheSameOrder) {
  const fs::path source = testsupport::SourceDir();
  const Program programs[] = {
      {"client", ClientProcess::Executable(), source / "docs/play.md"},
      {"localserver", LOCALSERVER_EXECUTABLE, source / "docs/local-server.md"},
  };
  for (const Program& program : programs) {
    SCOPED_TRACE(program.name);
    ASSERT_TRUE(fs::exists(program.executable)) << program.executable;
    int status = 0;
    const std::string help = RunCommand(program.executable.string() + " --help 2>/dev/null", status);
    EXPECT_EQ(status, 0) << help;
    EXPECT_NE(help.find(std::string("usage: ") + program.name), std::string::npos) << help;
    const std::vector<std::string> printed = HelpOptions(help);
    ASSERT_FALSE(printed.empty()) << help;
    EXPECT_EQ(DocOptions(program.page), printed) << program.page << " and " << program.name << " --help differ";
  }
}

}  // namespace
