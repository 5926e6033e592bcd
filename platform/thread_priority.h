// Background work that must never slow the program's own threads runs in
// a thread of the lowest priority: the idle scheduling class where the
// system has it (the thread runs only on a core that would otherwise
// idle), else nice 19 for that thread alone.
#pragma once

namespace tour::platform {

enum class ThreadPriority { Idle, Nice19, Unchanged };

// Lowers the calling thread, and only it. Returns what it got.
ThreadPriority lower_this_thread();

}  // namespace tour::platform
