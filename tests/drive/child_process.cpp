#include "drive/child_process.h"

#include <execinfo.h>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>

#include "drive/failure.h"

namespace {

/// `addr2line -Cfipe saltwind-drive OFFSET...` turns the offsets into lines.
[[maybe_unused]] void PrintStack(int signal) {
    void* frames[32];
    backtrace_symbols_fd(frames, backtrace(frames, std::size(frames)), STDERR_FILENO);
    std::signal(signal, SIG_DFL);
    std::raise(signal);
}

}  // namespace

ChildProcess::ChildProcess(const std::function<int()>& work) {
    std::fflush(nullptr);
    id = fork();
    if (id < 0) throw Failure("cannot start a process: {}", std::strerror(errno));
    if (id > 0) return;

    prctl(PR_SET_PDEATHSIG, SIGKILL);
#ifndef __SANITIZE_ADDRESS__
    for (int signal : {SIGSEGV, SIGABRT, SIGFPE, SIGILL}) std::signal(signal, PrintStack);
#endif
    int status = 1;
    try {
        status = work();
    } catch (const std::exception& error) {
        fmt::print(stderr, "{}\n", error.what());
    }
    std::fflush(nullptr);
    _exit(status);
}

int ChildProcess::Wait(const std::string& name) const {
    int status = 0;
    waitpid(id, &status, 0);
    if (WIFEXITED(status)) return WEXITSTATUS(status);
    fmt::print(stderr, "{}: the game crashed ({})\n", name, strsignal(WTERMSIG(status)));
    return 1;
}
