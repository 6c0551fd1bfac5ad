#pragma once

#include <QString>

class QFile;

// Putting a new copy of a program file in place without ever leaving the folder without a whole file: the new
// bytes go into a file beside the target, are flushed to disk, get the target's permission bits and then take
// the target's name in one rename. A running program keeps the old file it has open.

// The name beside the target that a new copy is written to.
QString replacementFileName(const QString& target);

// Opens `file` (its name already set) as a fresh, empty file of its own: a leftover of the same name, be it a
// file or a symbolic link, is unlinked first, so that nothing is ever written through a link. New files get the
// ordinary 0644 bits. Returns false when the file cannot be created.
bool createReplacementFile(QFile& file);

// Flushes what was written to `file` through to the disk. Returns false when that fails.
bool syncFile(QFile& file);

// Hands what was written to `file` to the system and has it start writing the bytes from `offset` on to the disk,
// without waiting for them, so that a later flush has less left to wait for. Promises nothing about the disk
// (where the system has no such call, only the first step happens); false when the bytes could not be handed
// over, such as on a full disk.
bool startWriteBack(QFile& file, qint64 offset);

// Moves `replacement` over `target`: flushes it to the disk, gives it the target's permission bits (0644 when
// there is no target yet), and renames it over the target in one step. The old target is never deleted first:
// when anything fails the target is as it was. `error` receives a short reason.
bool replaceFile(const QString& replacement, const QString& target, QString* error = nullptr);
