#include "support/process_tree.h"

#include <QDir>
#include <QFile>
#include <map>

namespace testsupport {

namespace {

// The parent of a process from /proc/<pid>/stat: "pid (comm) state ppid ...";
// comm may hold spaces and parentheses, so the fields count from the last ")".
qint64 ParentOf(const QString& pid) {
  QFile stat(QStringLiteral("/proc/%1/stat").arg(pid));
  if (!stat.open(QIODevice::ReadOnly)) return -1;
  const QByteArray line = stat.readAll();
  const QList<QByteArray> fields = line.mid(line.lastIndexOf(')') + 2).split(' ');
  return fields.size() > 1 ? fields[1].toLongLong() : -1;
}

// Pss of one process [kB]; 0 when it is gone or not readable.
double PssKb(qint64 pid) {
  QFile rollup(QStringLiteral("/proc/%1/smaps_rollup").arg(pid));
  if (!rollup.open(QIODevice::ReadOnly)) return 0;
  for (const QByteArray& line : rollup.readAll().split('\n'))
    if (line.startsWith("Pss:")) return line.mid(4).trimmed().split(' ').first().toDouble();
  return 0;
}

}  // namespace

std::vector<qint64> ProcessTree(qint64 pid) {
  std::multimap<qint64, qint64> children;
  for (const QString& entry : QDir(QStringLiteral("/proc")).entryList(QDir::Dirs)) {
    bool number = false;
    const qint64 child = entry.toLongLong(&number);
    if (number) children.emplace(ParentOf(entry), child);
  }
  std::vector<qint64> tree;
  if (!QFile::exists(QStringLiteral("/proc/%1").arg(pid))) return tree;
  tree.push_back(pid);
  for (size_t i = 0; i < tree.size(); ++i) {
    const auto [first, last] = children.equal_range(tree[i]);
    for (auto it = first; it != last; ++it) tree.push_back(it->second);
  }
  return tree;
}

TreeMemory MemoryOfTree(qint64 pid) {
  TreeMemory memory;
  for (qint64 p : ProcessTree(pid)) {
    ++memory.processes;
    memory.pssKb += PssKb(p);
  }
  return memory;
}

}  // namespace testsupport
