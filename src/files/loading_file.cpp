/*
 * Settles the whole opening in the constructor: reader_ stays set when the header matched, and
 * otherwise result_ tells why not, so reader() and a finish() with complete false need an open
 * file.
 */
#include "files/loading_file.h"

#include "files/load_report.h"

namespace velorix::files {

LoadingFile::LoadingFile(Desk& desk, const std::string& path, const char* pattern, const char* header,
                         const char* refusal)
    : desk_(&desk), path_(path) {
  if (pattern && path == pattern) return;
  std::optional<std::string> bytes = readFileOrSay(desk, path);
  if (!bytes) {
    result_ = LoadResult::NotOpened;
    return;
  }
  bytes_ = std::move(*bytes);
  reader_.emplace(bytes_);
  std::string first;
  // A file that gives no first line is refused like one with a wrong header.
  if (!reader_->next(first) || first != header) {
    reader_.reset();
    refuse(desk, refusal);
    result_ = LoadResult::Refused;
  }
}

ReadOutcome LoadingFile::finish(bool complete, int records) {
  if (!complete) sayStopped(*desk_, path_, *reader_);
  return {complete ? LoadResult::Loaded : LoadResult::Partial, records};
}

}  // namespace velorix::files
