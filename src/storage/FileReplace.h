// Writing a whole file in one step: the new contents appear complete or not at all, and what
// was there before stays as it was when the writing fails.
#pragma once

#include <QByteArray>
#include <QString>

namespace gridlark {

/// Why ReplaceFileContents could not write FileName, or an empty string when it can, as far as
/// can be told before writing: FileName must name a regular file, a symbolic link to one, or
/// nothing yet (a dangling link's target is created), in a folder where a file can be created
/// (tried with a temporary file that is removed at once). A folder, a FIFO, a device or a
/// socket (also behind a link) is refused, so that writing never replaces it with a file.
QString WritableFileProblem(const QString& FileName);

/// Replaces the contents of FileName with Bytes through a temporary file beside its target that
/// is renamed over it once every byte has reached the disk. A symbolic link keeps pointing at
/// its target, which receives the contents; an existing file keeps its permissions and a new
/// one gets those the umask allows. Returns the reason of a failure (a refused target as
/// WritableFileProblem refuses it, a full disk, a missing folder) or an empty string; after a
/// failure the old file is untouched and no temporary file is left.
QString ReplaceFileContents(const QString& FileName, const QByteArray& Bytes);

/// For a program without a window: Ctrl+C, SIGTERM and SIGHUP end it at once as they would by
/// default, except while ReplaceFileContents writes; then they end it right after the write, so
/// that no temporary file is left behind. Does nothing on Windows.
void EndOnSignalsOutsideWrites();

}  // namespace gridlark
