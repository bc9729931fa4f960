#pragma once
// How every reader of a record file starts and ends. It starts: the bare
// pattern (the name "*.pat" proposed in an empty dialog) reads nothing; a
// file that cannot be opened is told and read no further; a wrong header
// line is refused with the format's message. Then the reader reads its
// records from reader(), and ends by telling where it stopped, if it did.
#include <optional>
#include <string>

#include "files/desk_files.h"
#include "files/record_file.h"

namespace velorix {
class Desk;
}

namespace velorix::files {

class LoadingFile {
 public:
  // `pattern` nullptr: every name is read.
  LoadingFile(Desk& desk, const std::string& path, const char* pattern, const char* header, const char* refusal);
  LoadingFile(const LoadingFile&) = delete;
  LoadingFile& operator=(const LoadingFile&) = delete;

  // The header was found: the records follow.
  bool open() const { return reader_.has_value(); }
  // Why nothing is read when the file is not open.
  ReadOutcome notRead() const { return {result_}; }
  // Stands after the header line.
  RecordReader& reader() { return *reader_; }
  // The outcome of a read that reached `records` records; a read that did
  // not get through every one says where the reader stopped.
  ReadOutcome finish(bool complete, int records);

 private:
  Desk* desk_;
  std::string path_;
  std::string bytes_;
  std::optional<RecordReader> reader_;
  LoadResult result_ = LoadResult::Skipped;
};

}  // namespace velorix::files
