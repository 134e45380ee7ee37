// SPDX-FileCopyrightText: 2026 The Estate authors
// SPDX-License-Identifier: MIT

// Runs the demonstration program as a user would and checks its whole output,
// under several time zones. The program is the one built beside this test,
// or the one that ESTATE_DEMO_PROGRAM names (an installed copy); on a cross
// build it is started through the emulator, ESTATE_DEMO_EMULATOR.
#include <fcntl.h>
#include <gtest/gtest.h>

#ifdef _WIN32
#include <io.h>
#include <process.h>
#include <sys/stat.h>
#else
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>
#endif

#include <cctype>
#include <cstdint>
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
  bool started = false;
  bool exited = false;  // ended by itself, not by a signal
  int code = -1;        // its exit code, once it has exited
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

// The words as the null-terminated array of pointers that a process start
// takes. The words must outlive the array.
std::vector<char*> NullTerminated(std::vector<std::string>& words) {
  std::vector<char*> pointers;
  for (std::string& word : words) {
    pointers.push_back(word.data());
  }
  pointers.push_back(nullptr);
  return pointers;
}

#ifdef _WIN32

// Points descriptor fd at the file `path` opened with `flags`; returns a
// copy of what it pointed at before, for RestoreDescriptor. The file is in
// text mode, as standard streams start on Windows: a program started with
// the descriptor takes its mode along.
int RedirectDescriptor(int fd, const std::string& path, int flags) {
  const int saved = _dup(fd);
  const int file = _open(path.c_str(), flags | _O_TEXT, _S_IREAD | _S_IWRITE);
  _dup2(file, fd);
  _close(file);
  return saved;
}

void RestoreDescriptor(int fd, int saved) {
  _dup2(saved, fd);
  _close(saved);
}

// Starts the command with the environment, its standard input empty and its
// output and error written to the files, and waits for it. It inherits this
// process's standard descriptors, which point at the files while it starts.
// Each word is quoted, as the command line is the words joined.
DemoRun Run(std::vector<std::string> command,
            std::vector<std::string> environment, const std::string& outPath,
            const std::string& errPath) {
  const std::string program = command[0];
  for (std::string& word : command) {
    word = '"' + word + '"';
  }
  const std::vector<char*> argv = NullTerminated(command);
  const std::vector<char*> envp = NullTerminated(environment);
  std::fflush(nullptr);
  const int in = RedirectDescriptor(0, "NUL", _O_RDONLY);
  const int out =
      RedirectDescriptor(1, outPath, _O_WRONLY | _O_CREAT | _O_TRUNC);
  const int err =
      RedirectDescriptor(2, errPath, _O_WRONLY | _O_CREAT | _O_TRUNC);
  const intptr_t code =
      _spawnve(_P_WAIT, program.c_str(), argv.data(), envp.data());
  RestoreDescriptor(2, err);
  RestoreDescriptor(1, out);
  RestoreDescriptor(0, in);
  DemoRun run;
  run.started = code != -1;
  run.exited = run.started;  // Windows has no signals that end a program
  run.code = static_cast<int>(code);
  return run;
}

#else

// Starts the command with the environment, its standard input empty and its
// output and error written to the files, and waits for it. An empty outPath
// starts it with its standard output closed.
DemoRun Run(std::vector<std::string> command,
            std::vector<std::string> environment, const std::string& outPath,
            const std::string& errPath) {
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_addopen(&actions, STDIN_FILENO, "/dev/null",
                                   O_RDONLY, 0);
  if (outPath.empty()) {
    posix_spawn_file_actions_addclose(&actions, STDOUT_FILENO);
  } else {
    posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, outPath.c_str(),
                                     O_WRONLY | O_CREAT | O_TRUNC, 0600);
  }
  posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, errPath.c_str(),
                                   O_WRONLY | O_CREAT | O_TRUNC, 0600);
  const std::vector<char*> argv = NullTerminated(command);
  const std::vector<char*> envp = NullTerminated(environment);
  pid_t pid = 0;
  int status = 0;
  DemoRun run;
  run.started = posix_spawnp(&pid, argv[0], &actions, nullptr, argv.data(),
                             envp.data()) == 0 &&
                waitpid(pid, &status, 0) == pid;
  posix_spawn_file_actions_destroy(&actions);
  run.exited = run.started && WIFEXITED(status);
  run.code = run.exited ? WEXITSTATUS(status) : -1;
  return run;
}

#endif

// Runs the program with TZ=tz, and the sanitizers' settings and the
// loader's search path when they are set, as its whole environment. Its output
// goes to files in this build's test folder, named after this process, which
// may run beside another test of the program; when `out` is given, standard
// output goes there instead and run.out stays empty.
DemoRun RunDemo(const std::string& tz, const std::string* out = nullptr) {
#ifdef _WIN32
  const int self = _getpid();
#else
  const int self = static_cast<int>(getpid());
#endif
  const std::string base =
      std::string(ESTATE_DEMO_WORK_DIR) + "/demo-" + std::to_string(self);
  const std::string outPath = base + ".out";
  const std::string errPath = base + ".err";

  std::vector<std::string> settings = {"TZ=" + tz};
  for (const char* name :
       {"ASAN_OPTIONS", "UBSAN_OPTIONS", "LD_LIBRARY_PATH"}) {
    if (const char* value = std::getenv(name)) {
      settings.push_back(std::string(name) + "=" + value);
    }
  }
  const std::vector<std::string> command = DemoCommand();
  DemoRun run =
      Run(command, settings, out != nullptr ? *out : outPath, errPath);
  if (!run.started) {
    ADD_FAILURE() << "cannot start " << command.back();
  }
  if (out == nullptr) {
    run.out = ReadFile(outPath);
  }
  run.err = ReadFile(errPath);
  std::remove(outPath.c_str());
  std::remove(errPath.c_str());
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
  const auto built = BuildNow([] { return RunDemo(GetParam()); });
  const DemoRun& run = built.result;

  ASSERT_TRUE(run.exited);
  EXPECT_EQ(run.code, 0);
  EXPECT_EQ(run.err, "");

  const auto expected = [](std::time_t t) {
    return kFirstHouse + std::string("The house was founded on ") +
           LocalText(t) + " and consists of 0 rooms: \n" + kFirstHouse +
           kDumpAndResult;
  };
  EXPECT_EQ(run.out,
            ExpectedAtSomeSecond(run.out, built.from, built.to, expected));
}

// Zones in the POSIX form: UTC, UTC+05:45, and UTC-03:30 with daylight
// saving time.
INSTANTIATE_TEST_SUITE_P(TimeZones, Demo,
                         ::testing::Values("UTC0", "NPT-5:45", "NST3:30NDT"),
                         [](const ::testing::TestParamInfo<const char*>& zone) {
                           std::string name = zone.param;
                           for (char& c : name) {
                             if (std::isalnum(static_cast<unsigned char>(c)) ==
                                 0) {
                               c = '_';
                             }
                           }
                           return name;
                         });

#ifndef _WIN32
// Output that cannot be written is no success: one line on standard error
// says so, and the status is 1. "" closes standard output.
TEST(DemoOutput, LostOutputIsAnError) {
  for (const std::string target : {"/dev/full", ""}) {
    const DemoRun run = RunDemo("UTC0", &target);
    ASSERT_TRUE(run.exited) << "to '" << target << "'";
    EXPECT_EQ(run.code, 1) << "to '" << target << "'";
    EXPECT_EQ(run.err, "estate_demo: cannot write to standard output\n")
        << "to '" << target << "'";
  }
}
#endif

}  // namespace
