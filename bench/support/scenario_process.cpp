/*
 * Runs the headless player as a child process on a script written to a temporary folder, and reads
 * its processor time from what the kernel reports when it ends.
 */
#include "support/scenario_process.h"

#include <algorithm>
#include <cstdio>
#include <limits>

#include <fcntl.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include "engine/files/files.h"
#include "player/temporary_folder.h"
#include "support/towns.h"

namespace hamletry {

double ProcessorMsOfScenario(const std::filesystem::path& data, const std::string& lines) {
    const TemporaryFolder scratch;
    const std::filesystem::path script = scratch.path / "scenario";
    Require(!Files::Write(script, lines), "the scenario is written");
    const std::string program = (Files::ShippedFolder() / "hamletry-scenario").string();
    double quickest = std::numeric_limits<double>::infinity();
    for (int time = 0; time < 3; ++time) {
        std::fflush(stdout);
        const pid_t child = fork();
        if (child == 0) {
            const int quiet = open("/dev/null", O_WRONLY);
            dup2(quiet, STDOUT_FILENO);
            dup2(quiet, STDERR_FILENO);
            execl(program.c_str(), program.c_str(), "--data", data.c_str(), script.c_str(), nullptr);
            // Reached only when the program could not be started. The status is not zero, so the
            // parent's check fails, and _exit skips the exit handlers that the child copied from
            // the parent.
            _exit(127);
        }
        int status = 0;
        rusage usage{};
        Require(child > 0 && wait4(child, &status, 0, &usage) == child && WIFEXITED(status) && WEXITSTATUS(status) == 0,
                "the headless player plays the scenario");
        // User and system time are added: 1 s and 250,000 µs make 1,250 ms.
        const auto ms = [](const timeval& time) { return time.tv_sec * 1e3 + time.tv_usec / 1e3; };
        quickest = std::min(quickest, ms(usage.ru_utime) + ms(usage.ru_stime));
    }
    return quickest;
}

}  // namespace hamletry
