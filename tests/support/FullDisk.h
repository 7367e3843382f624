// While alive, writes to any file past a small size fail, as on a full disk (RLIMIT_FSIZE).
#pragma once

#include <sys/resource.h>

#include <csignal>

namespace qf {

class FullDisk {
public:
    explicit FullDisk(rlim_t bytes = 256 * 1024) {
        std::signal(SIGXFSZ, SIG_IGN); // the write fails with EFBIG instead of killing the test
        getrlimit(RLIMIT_FSIZE, &saved_);
        rlimit small = saved_;
        small.rlim_cur = bytes;
        ok = setrlimit(RLIMIT_FSIZE, &small) == 0;
    }
    ~FullDisk() { setrlimit(RLIMIT_FSIZE, &saved_); }
    FullDisk(const FullDisk&) = delete;
    FullDisk& operator=(const FullDisk&) = delete;

    bool ok = false;

private:
    rlimit saved_{};
};

} // namespace qf
