#pragma once
// Nothing lost when the program dies: while there are unsaved changes, the points are written
// to a recovery file (atomically, at most once a second, off the keystroke path); a normal end
// removes it. At start-up a recovery file that no running vell holds is offered back.
//
// The files live under QStandardPaths::AppLocalDataLocation: recovery-N.tsv, held by the
// running program through the lock file recovery-N.lock, so that several programs running at
// once keep apart and a file whose program died is known by its stale lock.

#include <QString>

namespace Recovery {

// Offers back what a program that died left ("vell was closed unexpectedly with N unsaved
// points. Restore them?"), then starts keeping a recovery file of this program's own.
void Start();
// Where recovery files are kept.
QString Folder();

}  // namespace Recovery
