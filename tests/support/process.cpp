/*
 * Runs a program or a function in a forked child whose standard output and standard error go to
 * two pipes, and returns both texts with the exit status. runProgram and runInChild both create
 * the pipes and flush this process's buffers before forking. The child redirects its output and
 * then either execs or calls the function. The parent then hands over to collect, which drains
 * both pipes to their end before it waits. runTool is runProgram with the two base-directory
 * variables taken from a TempStore.
 */
#include <fcntl.h>
#include <poll.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <iostream>
#include <stdexcept>

#include "tests/support/dayStore.hpp"

// Read by runProgram to copy this process's environment into the child's.
extern "C" char **environ;
// Present only in sanitizer builds.
extern "C" void __lsan_disable() __attribute__((weak));

namespace l1test {

namespace {

// -1 marks an end that is not open.
struct Pipe {
  int read = -1;
  int write = -1;
};

// fds[0] is the read end and fds[1] the write end; a failing pipe() throws with the system's
// reason.
Pipe makePipe() {
  int fds[2];
  if (pipe(fds) != 0) throw std::runtime_error(std::string("pipe: ") + std::strerror(errno));
  return {fds[0], fds[1]};
}

// In the child: stdout and stderr go to the pipes' write ends.
void redirectOutput(const Pipe &out, const Pipe &err) {
  dup2(out.write, STDOUT_FILENO);
  dup2(err.write, STDERR_FILENO);
  // The child keeps only descriptors 1 and 2 on the pipes, so an exec'd program inherits no other
  // pipe end.
  for (int fd : {out.read, out.write, err.read, err.write}) close(fd);
}

// In the parent: reads both pipes to their end (polling, so that a child
// filling one pipe never blocks), then waits for the child.
RunResult collect(pid_t child, const Pipe &out, const Pipe &err) {
  // The parent must drop its own write ends, or a read would never see end of file while the
  // parent still holds a writer.
  close(out.write);
  close(err.write);
  // The status stays -1 until waitpid succeeds.
  RunResult result{"", "", -1};
  pollfd fds[2] = {{out.read, POLLIN, 0}, {err.read, POLLIN, 0}};
  std::string *texts[2] = {&result.out, &result.err};
  int open = 2;
  while (open > 0) {
    if (poll(fds, 2, -1) < 0) {
      if (errno == EINTR) continue;
      throw std::runtime_error(std::string("poll: ") + std::strerror(errno));
    }
    for (int i = 0; i < 2; ++i) {
      // A finished pipe has fd -1, which poll skips with revents 0.
      if (fds[i].fd < 0 || fds[i].revents == 0) continue;
      char buffer[65536];
      const ssize_t n = read(fds[i].fd, buffer, sizeof buffer);
      if (n > 0) {
        texts[i]->append(buffer, static_cast<std::size_t>(n));
      } else if (n == 0 || errno != EINTR) {
        close(fds[i].fd);
        fds[i].fd = -1;
        --open;
      }
    }
  }
  int status = 0;
  while (waitpid(child, &status, 0) < 0) {
    if (errno != EINTR) throw std::runtime_error(std::string("waitpid: ") + std::strerror(errno));
  }
  // A child ended by a signal reports 128 plus the signal number, the way a shell does: SIGKILL
  // (9) gives 137.
  result.status = WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
  return result;
}

// Flushes this process's buffered output so that a child does not repeat it.
void flushAll() {
  std::cout.flush();
  std::cerr.flush();
  std::fflush(nullptr);
}

}  // namespace

RunResult runProgram(const std::string &path, const std::vector<std::string> &args,
                     const std::vector<std::string> &environment) {
  std::vector<std::string> env;
  for (char **e = environ; *e != nullptr; ++e) {
    const std::string entry = *e;
    // The name keeps its '=', so "PATH=" matches only a PATH entry and not PATHX. An entry with no
    // '=' gives an empty name, which any extra entry matches.
    const std::string name = entry.substr(0, entry.find('=') + 1);
    bool replaced = false;
    for (const std::string &extra : environment) replaced = replaced || extra.compare(0, name.size(), name) == 0;
    if (!replaced) env.push_back(entry);
  }
  env.insert(env.end(), environment.begin(), environment.end());

  // execve takes char*; the arrays are built before the fork and point into strings that live
  // until the exec.
  std::vector<char *> argv{const_cast<char *>(path.c_str())};
  for (const std::string &a : args) argv.push_back(const_cast<char *>(a.c_str()));
  argv.push_back(nullptr);
  std::vector<char *> envp;
  for (const std::string &e : env) envp.push_back(const_cast<char *>(e.c_str()));
  envp.push_back(nullptr);

  const Pipe out = makePipe();
  const Pipe err = makePipe();
  flushAll();
  const pid_t child = fork();
  if (child < 0) throw std::runtime_error(std::string("fork: ") + std::strerror(errno));
  if (child == 0) {
    redirectOutput(out, err);
    execve(path.c_str(), argv.data(), envp.data());
    const std::string message = "exec " + path + ": " + std::strerror(errno) + "\n";
    (void)!write(STDERR_FILENO, message.data(), message.size());
    // Status 127 with the exec error on stderr tells a missing or unrunnable program apart from
    // the program's own statuses.
    _exit(127);
  }
  return collect(child, out, err);
}

RunResult runTool(const std::string &path, const std::vector<std::string> &args, const TempStore &store) {
  return runProgram(path, args,
                    {"L1_VAM_DATA_BASE_DIRECTORY=" + store.base('v'),
                     "L1_BOLM_DATA_BASE_DIRECTORY=" + store.base('b')});
}

RunResult runInChild(const std::function<void()> &fn) {
  const Pipe out = makePipe();
  const Pipe err = makePipe();
  flushAll();
  const pid_t child = fork();
  if (child < 0) throw std::runtime_error(std::string("fork: ") + std::strerror(errno));
  if (child == 0) {
    // The weak symbol is non-null only when the sanitizer runtime is linked in.
    if (__lsan_disable != nullptr) __lsan_disable();
    redirectOutput(out, err);
    fn();
    // _exit skips stdio's flushing at exit, so without this any buffered output of fn would be
    // lost.
    flushAll();
    _exit(0);
  }
  return collect(child, out, err);
}

}  // namespace l1test
