#pragma once
// Runs `body` in a child process that file modes bind: as nobody when the tests run as root,
// who may write any file whatever its mode. Returns the child's exit code, -1 when it did not
// exit normally, or kCannotDropPrivileges.
#include <grp.h>
#include <sys/wait.h>
#include <unistd.h>

#include <functional>

constexpr int kCannotDropPrivileges = 100;

inline int RunUnprivileged(const std::function<int()>& body) {
    const pid_t child = fork();
    if (child < 0) return -1;
    if (child == 0) {
        if (geteuid() == 0 && (setgroups(0, nullptr) != 0 || setgid(65534) != 0 || setuid(65534) != 0))
            _exit(kCannotDropPrivileges);
        _exit(body());
    }
    int status = 0;
    waitpid(child, &status, 0);
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}
