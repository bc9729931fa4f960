#pragma once
// What the loaders and savers tell the operator when a file cannot be
// used, and how a load ended.
#include <string>

#include "files/record_file.h"

namespace velorix {
class Desk;
}

namespace velorix::files {

enum class LoadResult {
  Loaded,     // every record read
  Skipped,    // the current name is the bare pattern: nothing to load
  NotOpened,  // the file could not be opened or read: nothing changed
  Refused,    // wrong header: nothing changed
  Partial,    // stopped on a bad or missing line: what was read is kept
};

// The whole file, or nothing after telling the operator why.
std::optional<std::string> readFileOrSay(Desk& desk, const std::string& path);
// Writes the file whole, or tells the operator why not and what is on disk
// now: the old file as it was, no file, or (a rewrite stopped part way) the
// file that holds the whole new bytes.
bool writeFileOrSay(Desk& desk, const std::string& path, const std::string& bytes);
// The refusal of a wrong header: the text, an OK button, no icon.
void refuse(Desk& desk, const std::string& message);
// The line where the reader stopped, and that the rest was not loaded.
void sayStopped(Desk& desk, const std::string& path, const RecordReader& reader);
// The line that holds a value the desk's tables cannot take, with the
// bounds they take, and that the rest was not loaded.
void sayOutOfRange(Desk& desk, const std::string& path, std::size_t line, long long value, long long lowest,
                   long long highest);

}  // namespace velorix::files
