#pragma once
// Runs the built velkaron program with the given options and reports its exit code (-1 when
// it did not exit normally); with `output`, also what it printed. `prefix` goes before the
// program (an `env` that changes its environment).
#include <cstdio>
#include <cstdlib>
#include <string>

#include <sys/wait.h>

inline int RunGame(const std::string& args, std::string* output = nullptr, const std::string& prefix = "") {
    const std::string cmd = prefix + (prefix.empty() ? "" : " ") + std::string(VELKARON_BINARY) + " " + args;
    if (!output) {
        const int status = std::system((cmd + " >/dev/null 2>&1").c_str());
        return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    }
    output->clear();
    FILE* pipe = popen((cmd + " 2>&1").c_str(), "r");
    if (!pipe) return -1;
    char buf[4096];
    size_t n;
    while ((n = std::fread(buf, 1, sizeof buf, pipe)) > 0)
        output->append(buf, n);
    const int status = pclose(pipe);
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}
