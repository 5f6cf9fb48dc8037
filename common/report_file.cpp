/*
 * Writes results files with CR LF line ends and reads text files back with plain "\n". Formatted
 * text and title blocks pass through write(), which expands the line ends and remembers the first
 * failure. After a failed open or write, later writes do nothing, so callers can keep writing and
 * learn the outcome from open() or close().
 */
#include "common/report_file.h"

#include <sys/stat.h>

#include <cerrno>
#include <cstdarg>
#include <cstring>
#include <fstream>
#include <sstream>

#include "common/dialogue.h"
#include "common/format.h"

namespace common {

TextReportFile::~TextReportFile() {
    if (file_ != nullptr) {
        close();
    }
}

bool TextReportFile::open(const std::string& path, std::ostream& err) {
    if (file_ != nullptr) {
        close();
    }
    // Only the address is kept, so the stream must outlive the open file: the destructor may still
    // report a failed close to it.
    err_ = &err;
    path_ = path;
    failed_ = false;
    file_ = std::fopen(path.c_str(), "wb");
    if (file_ == nullptr) {
        report_failure("cannot create", errno);
        return false;
    }
    return true;
}

void TextReportFile::report_failure(const char* what, int error_number) {
    if (err_ != nullptr) {
        *err_ << what << " file " << path_ << ": " << std::strerror(error_number) << "\n";
    }
}

void TextReportFile::write(std::string_view text) {
    if (file_ == nullptr || failed_) {
        return;
    }
    std::string bytes;
    bytes.reserve(text.size() + 8);
    for (char c : text) {
        if (c == '\n') {
            bytes += '\r';
        }
        bytes += c;
    }
    if (std::fwrite(bytes.data(), 1, bytes.size(), file_) != bytes.size()) {
        // Setting this stops later writes, so one broken file gives one message rather than one
        // for each line.
        failed_ = true;
        report_failure("cannot write", errno);
    }
}

void TextReportFile::printf(const char* fmt, ...) {
    va_list args;
    va_start(args, fmt);
    std::string text = vformat(fmt, args);
    va_end(args);
    write(text);
}

bool TextReportFile::close() {
    if (file_ == nullptr) {
        return false;
    }
    bool ok = !failed_;
    errno = 0;
    // The file is closed even after a failed write, so the handle is released; testing ok second
    // keeps a failure that was already reported from being reported again.
    if (std::fclose(file_) != 0 && ok) {
        ok = false;
        report_failure("cannot write", errno);
    }
    file_ = nullptr;
    return ok;
}

bool open_report_file(Console& con, std::string_view prompt, std::string& report_path,
                      TextReportFile& file) {
    con.print(prompt);
    report_path = read_word(con);
    return file.open(report_path, con.err());
}

bool begin_report_file(Console& con, std::string_view note_prompt, std::string& title,
                       std::string_view file_prompt, std::string& report_path,
                       std::string_view after_open, TextReportFile& file) {
    prompt_line(con, note_prompt, title);
    bool opened = open_report_file(con, file_prompt, report_path, file);
    con.print(after_open);
    // No check of opened is needed, since write() ignores a file that is not open.
    file.write("\n          ");
    file.write(title);
    file.write("\n\n\n");
    return opened;
}

std::optional<std::string> read_regular_file(const std::string& path) {
    struct stat info {};
    // A folder is turned away here because some systems let a stream open one and fail only on
    // reading.
    if (::stat(path.c_str(), &info) != 0 || !S_ISREG(info.st_mode)) {
        return std::nullopt;
    }
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        return std::nullopt;
    }
    std::ostringstream raw;
    raw << in.rdbuf();
    // Read as text: CR LF comes back as "\n".
    std::string bytes = raw.str();
    std::string text;
    text.reserve(bytes.size());
    for (std::size_t i = 0; i < bytes.size(); ++i) {
        // Only a CR directly before LF is dropped; a lone CR, even as the last byte, is kept.
        if (bytes[i] == '\r' && i + 1 < bytes.size() && bytes[i + 1] == '\n') {
            continue;
        }
        text += bytes[i];
    }
    return text;
}

}  // namespace common
