/*
 * Points the standard error descriptor at /dev/null, keeping a duplicate to restore; without that
 * duplicate nothing is muted, since it could not be undone.
 */
#include "engine/core/hush.h"

#include <fcntl.h>
#include <unistd.h>

namespace hamletry {

Hush::Hush() : realStream(fcntl(STDERR_FILENO, F_DUPFD_CLOEXEC, 0)) {
    if (realStream < 0) return;
    const int nowhere = open("/dev/null", O_WRONLY | O_CLOEXEC);
    if (nowhere < 0) return;
    dup2(nowhere, STDERR_FILENO);
    close(nowhere);
}

Hush::~Hush() {
    if (realStream < 0) return;
    dup2(realStream, STDERR_FILENO);
    close(realStream);
}

}  // namespace hamletry
