#pragma once
// The processes a program runs as (it and every process that descends from
// it) and the memory they take: the sum of their proportional set sizes (Pss
// of /proc/<pid>/smaps_rollup), so that shared pages count once across all
// processes of the machine.
#include <QtGlobal>
#include <vector>

namespace testsupport {

struct TreeMemory {
  int processes = 0;  // the process and its descendants
  double pssKb = 0;   // [kB]
};

// The process and its descendants, the process first; empty when it is gone.
std::vector<qint64> ProcessTree(qint64 pid);
TreeMemory MemoryOfTree(qint64 pid);

}  // namespace testsupport
