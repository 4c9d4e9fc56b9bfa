// A file read or written whole, with every failure said: the tables and the
// picture manifest come in through ReadWholeFile, screenshots and dumps go out
// through WriteWholeFile. Neither blocks on a FIFO nor reads without end from a
// device, and a write that did not reach the disk is never reported as done.
#pragma once

#include <cstddef>
#include <string>

namespace ember {

// Reads the regular file at path (a symbolic link is followed) into text. False,
// with the reason in error, when it is missing, is no regular file (a folder, a
// FIFO, a device), is larger than maxBytes, or a read fails.
bool ReadWholeFile(const std::string& path, size_t maxBytes, std::string& text, std::string& error);

// What stands at path: "missing", "a folder", "a FIFO", "a device", "a socket", or
// "a file"; a link is followed.
std::string DescribeFileKind(const std::string& path);

// Writes bytes as the whole new content of path. A regular file (or none yet) is
// written under a temporary name beside it, every write, the flush to the disk
// and the close checked, then renamed over it: a failed write leaves whatever
// was there before. A device or FIFO at path (/dev/stdout) is written in place,
// each write checked. False with the reason in error.
bool WriteWholeFile(const std::string& path, const std::string& bytes, std::string& error);

}  // namespace ember
