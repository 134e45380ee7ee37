// Runs the demonstration program as a user would and checks its whole output,
// under several time zones. The program is the one built beside this test,
// or the one that ESTATE_DEMO_PROGRAM names (an installed copy); on a cross
// build it is started through the emulator, ESTATE_DEMO_EMULATOR.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "tests/clock_reading.h"
#include "tests/scoped_time_zone.h"

namespace {

struct DemoRun {
  int status = -1;
  std::string out;
  std::string err;
};

std::string ReadFile(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  std::ostringstream text;
  text << in.rdbuf();
  return text.str();
}

// The command that starts the program: the emulator's words, if any, then
// the program.
std::vector<std::string> DemoCommand() {
  std::vector<std::string> command;
  std::istringstream emulator(ESTATE_DEMO_EMULATOR);
  for (std::string word; emulator >> word;) {
    command.push_back(word);
  }
  const char* installed = std::getenv("ESTATE_DEMO_PROGRAM");
  command.emplace_back(installed != nullptr ? installed : ESTATE_DEMO_PATH);
  return command;
}

// Runs the program with TZ=tz, and the sanitizers' settings when they are
// set, as its whole environment.
DemoRun RunDemo(const std::string& tz) {
  char dirTemplate[] = "/tmp/estate-demo-XXXXXX";
  const char* dir = mkdtemp(dirTemplate);
  if (dir == nullptr) {
    ADD_FAILURE() << "mkdtemp failed";
    return {};
  }
  const std::string outPath = std::string(dir) + "/out";
  const std::string errPath = std::string(dir) + "/err";

  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_addopen(&actions, STDIN_FILENO, "/dev/null",
                                   O_RDONLY, 0);
  posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, outPath.c_str(),
                                   O_WRONLY | O_CREAT | O_TRUNC, 0600);
  posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, errPath.c_str(),
                                   O_WRONLY | O_CREAT | O_TRUNC, 0600);
  std::vector<std::string> command = DemoCommand();
  // The time zone, and the sanitizers' settings when the tests run under
  // them, are the whole environment.
  std::vector<std::string> settings = {"TZ=" + tz};
  for (const char* name : {"ASAN_OPTIONS", "UBSAN_OPTIONS"}) {
    if (const char* value = std::getenv(name)) {
      settings.push_back(std::string(name) + "=" + value);
    }
  }
  std::vector<char*> envp;
  for (std::string& setting : settings) {
    envp.push_back(setting.data());
  }
  envp.push_back(nullptr);
  std::vector<char*> argv;
  for (std::string& word : command) {
    argv.push_back(word.data());
  }
  argv.push_back(nullptr);

  DemoRun run;
  pid_t pid = 0;
  const int spawned =
      posix_spawnp(&pid, argv[0], &actions, nullptr, argv.data(), envp.data());
  posix_spawn_file_actions_destroy(&actions);
  if (spawned != 0) {
    ADD_FAILURE() << "cannot start " << command.back();
  } else if (waitpid(pid, &run.status, 0) != pid) {
    ADD_FAILURE() << "waitpid failed";
  }
  run.out = ReadFile(outPath);
  run.err = ReadFile(errPath);
  std::remove(outPath.c_str());
  std::remove(errPath.c_str());
  rmdir(dir);
  return run;
}

const char kFirstHouse[] =
    "The house was founded on 27.12.1978 - 00:00:00 and consists of 2 rooms: \n"
    "   Room no. 10 covers an area of 20 square feet.\n"
    "\n"
    "   Room no. 11 covers an area of 21 square feet.\n"
    "\n";

const char kDumpAndResult[] =
    "DEBUG info for 'CHouse'\n"
    "  m_dtDateOfFoundation=27.12.1978 - 00:00:00\n"
    "   m_nCount=2\n"
    "  m_vecSet=\n"
    "        Room no. 10 covers an area of 20 square feet.\n"
    "\n"
    "        Room no. 11 covers an area of 21 square feet.\n"
    "\n"
    "1\n";

class Demo : public ::testing::TestWithParam<const char*> {};

TEST_P(Demo, WritesTheTwentyLines) {
  const ScopedTimeZone zone(GetParam());
  const std::time_t before = std::time(nullptr);
  const DemoRun run = RunDemo(GetParam());
  const std::time_t after = std::time(nullptr);

  ASSERT_TRUE(WIFEXITED(run.status)) << run.status;
  EXPECT_EQ(WEXITSTATUS(run.status), 0);
  EXPECT_EQ(run.err, "");

  const auto expected = [](std::time_t t) {
    return kFirstHouse + std::string("The house was founded on ") +
           LocalText(t) + " and consists of 0 rooms: \n" + kFirstHouse +
           kDumpAndResult;
  };
  EXPECT_EQ(run.out, ExpectedAtSomeSecond(run.out, before, after, expected));
}

INSTANTIATE_TEST_SUITE_P(TimeZones, Demo,
                         ::testing::Values("UTC", "Asia/Kathmandu",
                                           "America/St_Johns"),
                         [](const ::testing::TestParamInfo<const char*>& zone) {
                           std::string name = zone.param;
                           for (char& c : name) {
                             if (c == '/') c = '_';
                           }
                           return name;
                         });

}  // namespace
