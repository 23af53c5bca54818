// The resident memory of this process in kB, read from /proc (0 where it
// cannot be read). Shared by the window benchmark and the repetition run.
#pragma once

#include <unistd.h>

#include <cstdio>

inline long ResidentKilobytes() {
    long pages = 0;
    long resident = 0;
    if (std::FILE* statm = std::fopen("/proc/self/statm", "r")) {
        if (std::fscanf(statm, "%ld %ld", &pages, &resident) != 2) resident = 0;
        std::fclose(statm);
    }
    return resident * (sysconf(_SC_PAGESIZE) / 1024);
}
