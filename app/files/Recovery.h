#pragma once
// Nothing lost when the program dies: while there are unsaved changes, the points are written
// to a recovery file (atomically, at most once a second, off the keystroke path); a normal end
// removes it. At start-up every recovery file that no running vell holds is offered back.
//
// The files live under QStandardPaths::AppLocalDataLocation: recovery-N.tsv, held by the
// running program through the lock file recovery-N.lock, so that several programs running at
// once keep apart and a file whose program died is known by its stale lock. A recovery file
// is a points file between a head and an end:
//
//   # vell recovery
//   # file = "/home/me/data.tsv "     the file the points came from, quoted, "\" escaping
//   # points = 4916
//   # vell points                     the points file's own text
//   ...
//   # end
//
// A file without its end, with another number of points, or that does not read is never
// offered: it is renamed aside (recovery-1.bad.tsv) and the user is told where it is. A file
// restored is kept until this program's own file holds its points. A write that fails (a full
// disk) leaves the last good file as it was and pauses recovery, which is said once in the
// status bar and a message; the next write that succeeds resumes it. A data location that
// cannot be written is said once at start-up.

#include <QString>

#include "data/text/PointsText.h"

namespace Recovery {

// Offers back what programs that died left ("vell was closed unexpectedly with N unsaved
// points. Restore them?"), then starts keeping a recovery file of this program's own.
void Start();
// Where recovery files are kept.
QString Folder();

// Writes the recovery file for these points coming from `origin`, as the program does once a
// second; false, with `error` in words, when it could not. The points are made into text by
// both cores and never held whole as text.
bool Write(const QString& file, const QString& origin, const PointsText::Sheet& sheet, QString& error);

// The readings of a live run as they come, which a recovery file a second old would not hold
// all of: each batch appended to a journal beside the recovery file (recovery-N.live.tsv,
// "# series = Run 3" and its rows, a whole batch in one write) as it comes, so that a kill loses
// at most the line being read. At start-up a journal is restored with its recovery file: a run's
// series there takes the journal's points where the journal holds more, and is added where it is
// missing. The journal goes once a recovery file holding every run's points is written, or the
// document is saved.
namespace Journal {

// A run of the series `name` begins; later batches are its points.
void Begin(const std::string& name);
void Append(const VellData::Columns& rows);
// The run ended: the recovery file keeps its points from the next write on.
void End();

}  // namespace Journal

}  // namespace Recovery
