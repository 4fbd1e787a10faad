#pragma once

#include <csignal>
#include <string>

#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

namespace hamletry {

/// A shell command that runs beside the test, and never outlives it.
class Process {
public:
    explicit Process(const std::string& command) {
        const std::string line = "exec " + command;
        id = fork();
        if (id != 0) return;
        prctl(PR_SET_PDEATHSIG, SIGTERM);
        execl("/bin/sh", "sh", "-c", line.c_str(), nullptr);
        _exit(127);
    }
    Process(const Process&) = delete;
    ~Process() { Stop(); }

    /// Of the command itself, which the shell becomes.
    pid_t Id() const { return id; }
    /// The exit status; -1 when a signal ended it.
    int Wait() {
        int status = 0;
        if (id > 0 && waitpid(id, &status, 0) == id && WIFEXITED(status)) exitStatus = WEXITSTATUS(status);
        id = 0;
        return exitStatus;
    }
    /// Asks it to end, and waits for that.
    int Stop() {
        if (id > 0) kill(id, SIGTERM);
        return Wait();
    }

private:
    pid_t id = 0;
    int exitStatus = -1;
};

}  // namespace hamletry
