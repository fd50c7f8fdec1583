// The process groups of the programs the program starts (the format
// program, the printer spooler). Each child runs in a group of its own, so
// that it and whatever it starts in turn can be ended together; the groups
// still running are listed here for the paths that end the program.
//
// The list is static storage because a signal handler must reach it; only
// async-signal-safe calls touch it.
#pragma once

#include <sys/types.h>

namespace platform {

// How long a group asked to end (SIGTERM) has before it is killed.
inline constexpr int CHILD_GROUP_GRACE_MS = 2000;

// In the child between fork and exec: a process group of its own.
void enter_own_group();
// In the parent after fork: the child's group made (also done by the
// child, whichever runs first) and listed.
void register_child_group(pid_t pid);
// The group has ended: no longer listed.
void forget_child_group(pid_t group);

// Ends the group `group`: SIGTERM, then, when anything of it still runs
// after `grace_ms`, SIGKILL. The leader (a child of ours, `leader` when
// given) is reaped so that it does not linger; its wait status in `status`.
// Returns whether the leader was reaped.
bool end_child_group(pid_t group, int grace_ms, int* status = nullptr);

// Ends every listed group as above (async-signal-safe, for the handlers of
// the signals that end the program).
void end_child_groups(int grace_ms);

// Whether our group holds the terminal on standard input (is its
// foreground group).
bool holds_terminal();
// Hands that terminal to `group`, so that the terminal's keys and reads
// reach it, or takes it back for our own group (and does nothing when it
// was never handed on). Async-signal-safe.
void hand_terminal(pid_t group);
void take_terminal_back();

}  // namespace platform
