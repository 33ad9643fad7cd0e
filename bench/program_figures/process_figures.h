#pragma once
// What a running program costs, read from /proc/<pid>: its processor time and its memory.
#include <string>
#include <sys/types.h>

namespace bench::program_figures {

// utime + stime of a process, in clock ticks (fields 14 and 15 of /proc/<pid>/stat); throws
// std::runtime_error when the file can not be read.
long long cpuTicks(pid_t pid);
// The same in seconds.
double cpuSeconds(pid_t pid);
// A field of /proc/<pid>/status in kB, such as "VmHWM"; -1 when there is none.
long statusKb(pid_t pid, const std::string& field);

} // namespace bench::program_figures
