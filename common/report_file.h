#pragma once

#include <cstdio>
#include <optional>
#include <ostream>
#include <string>
#include <string_view>

#include "common/console.h"

namespace common {

// A results file: created or replaced under the name the user typed, every "\n" written as CR LF.
// A file that cannot be created, written or closed is reported on the error output with its name
// and the reason; nothing is written through a stream that failed.
class TextReportFile {
  public:
    TextReportFile() = default;
    TextReportFile(const TextReportFile&) = delete;
    TextReportFile& operator=(const TextReportFile&) = delete;
    ~TextReportFile();

    bool open(const std::string& path, std::ostream& err);
    bool is_open() const { return file_ != nullptr; }
    void write(std::string_view text);
    void printf(const char* format, ...) __attribute__((format(printf, 2, 3)));
    // Closes the file; false (reported) when something could not be written.
    bool close();
    const std::string& path() const { return path_; }

  private:
    void report_failure(const char* what, int error_number);

    std::FILE* file_ = nullptr;
    std::ostream* err_ = nullptr;
    std::string path_;
    bool failed_ = false;
};

// Prints the prompt, reads one word as the file name and creates the file; false when it could not
// be created (already reported).
bool open_report_file(Console& con, std::string_view prompt, std::string& report_path,
                      TextReportFile& file);

// Discards pending input, reads the title line after note_prompt, then does what open_report_file
// does with file_prompt, prints after_open, and writes the title block: "\n", ten blanks, the
// title and "\n\n\n".
bool begin_report_file(Console& con, std::string_view note_prompt, std::string& title,
                       std::string_view file_prompt, std::string& report_path,
                       std::string_view after_open, TextReportFile& file);

// The whole text of a regular file opened for reading; nothing for anything else.
std::optional<std::string> read_regular_file(const std::string& path);

}  // namespace common
