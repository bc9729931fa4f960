/*
 * Wraps whole-file reads and writes so that a failure becomes a message on the desk, and words the
 * messages for loads that end early. The read and write helpers still return the failure after the
 * message, so a caller can stop without reporting it again. The stop reports change no data: their
 * claim that earlier values were loaded holds when the caller has stored each value as it read it.
 */
#include "files/load_report.h"

#include "app/desk.h"
#include "common/text_number.h"
#include "files/file_system.h"

namespace velorix::files {

using toolkit::MsgButtons;
using toolkit::MsgIcon;

std::optional<std::string> readFileOrSay(Desk& desk, const std::string& path) {
  std::string error;
  std::optional<std::string> bytes = desk.fileSystem().readAll(path, error);
  if (!bytes)
    desk.dialogs().message("Cannot open the file " + path + " (" + error + "). Nothing was loaded from it.",
                           MsgIcon::Warning, MsgButtons::OK);
  return bytes;
}

bool writeFileOrSay(Desk& desk, const std::string& path, const std::string& bytes) {
  SaveFailure failure;
  if (desk.fileSystem().writeAll(path, bytes, failure)) return true;
  std::string text = "Cannot save the file " + path + " (" + failure.error + "). ";
  // failure.copy goes into the text for PartialFile alone; the other cases name no second file.
  switch (failure.left) {
    case SaveLeft::OldFile: text += "The file on disk is as it was."; break;
    case SaveLeft::NoFile: text += "No file was made."; break;
    case SaveLeft::OtherThing: text += "Nothing was changed."; break;
    case SaveLeft::PartialFile:
      text += "Only part of it was rewritten; the whole new file is kept as " + failure.copy + ".";
      break;
  }
  desk.dialogs().message(text, MsgIcon::Warning, MsgButtons::OK);
  return false;
}

void refuse(Desk& desk, const std::string& message) { desk.dialogs().message(message); }

void sayStopped(Desk& desk, const std::string& path, const RecordReader& reader) {
  const std::size_t line = reader.lineNumber();
  std::string text;
  if (reader.problem() == RecordReader::Problem::EndOfFile)
    text = "The file " + path + " ends after line " + plainText(static_cast<long long>(line - 1)) +
           ", before all its values. The values it holds were loaded; the others were kept.";
  else
    text = "Line " + plainText(static_cast<long long>(line)) + " of the file " + path +
           (reader.problem() == RecordReader::Problem::NotAFlag ? " is not True or False" : " is not a number the desk can take") +
           ". The values before it were loaded; the others were kept.";
  desk.dialogs().message(text, MsgIcon::Warning, MsgButtons::OK);
}

void sayOutOfRange(Desk& desk, const std::string& path, std::size_t line, long long value, long long lowest,
                   long long highest) {
  desk.dialogs().message("Line " + plainText(static_cast<long long>(line)) + " of the file " + path + " holds " +
                             plainText(value) + ", where the desk takes " + plainText(lowest) + " to " +
                             plainText(highest) + ". The values before it were loaded; the others were kept.",
                         MsgIcon::Warning, MsgButtons::OK);
}

}  // namespace velorix::files
