/*
 * Runs a piece of work in a forked child and hands its exit status to the parent through Wait. In
 * the child the constructor never returns, so the code after it runs in the parent alone.
 */
#include "drive/child_process.h"

#include <dlfcn.h>
#include <execinfo.h>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>

#include "drive/failure.h"

namespace {

/// Far from safe in a signal handler, but the process is lost anyway.
[[maybe_unused]] void PrintStack(int signal) {
    // With the default action back, the raise at the end kills the process by the same signal,
    // which Wait then reports as a crash.
    std::signal(signal, SIG_DFL);
    void* frames[24];
    Dl_info self{}, place{};
    dladdr(reinterpret_cast<void*>(&PrintStack), &self);

    std::string command = fmt::format("addr2line -Cfpse /proc/{}/exe >&2", getpid());
    for (void* frame : std::span(frames, backtrace(frames, std::size(frames))).subspan(1)) {
        // addr2line is given only the executable, so frames from shared libraries are left out.
        if (!dladdr(frame, &place) || place.dli_fbase != self.dli_fbase) continue;
        const auto offset = static_cast<char*>(frame) - static_cast<char*>(self.dli_fbase);
        // A return address points past its call; one byte less, 0x1234 becoming 0x1233, names the
        // calling line.
        command += fmt::format(" {:#x}", std::max<ptrdiff_t>(0, offset - 1));
    }
    [[maybe_unused]] const int status = std::system(command.c_str());
    std::raise(signal);
}

}  // namespace

ChildProcess::ChildProcess(const std::function<int()>& work) {
    // Output still buffered here would be copied into the child and printed twice.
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
    // Skips the static destructors and exit handlers inherited from the parent; it does not flush
    // stdio either, hence the flush before it.
    _exit(status);
}

int ChildProcess::Wait(const std::string& name) const {
    int status = 0;
    waitpid(id, &status, 0);
    if (WIFEXITED(status)) return WEXITSTATUS(status);
    fmt::print(stderr, "{}: the game crashed ({})\n", name, strsignal(WTERMSIG(status)));
    return 1;
}
