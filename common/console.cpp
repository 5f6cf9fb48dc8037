/*
 * Joins an input device to the output streams of one run. Keys and whole lines come straight from
 * the device, while numbers and words are taken character by character from a pending line that is
 * refilled when used up. Both direct reads flush first, so a prompt is visible before the wait,
 * and turn the end of input into an exception.
 */
#include "common/console.h"

#include "common/format.h"

namespace common {

bool StreamInput::read_line(std::string& line) {
    if (!std::getline(in_, line)) {
        return false;
    }
    return true;
}

int StreamInput::read_key() {
    std::string line;
    if (!read_line(line)) {
        return -1;
    }
    if (line.empty()) {
        return '\r';
    }
    // Without the cast, a byte such as 0xFF could come out as -1 and pass for the end of input.
    return static_cast<unsigned char>(line[0]);
}

Console::Console(InputDevice& input, std::ostream& out, std::ostream& err, bool utf8_output)
    : input_(input), out_(out), err_(err), utf8_output_(utf8_output) {}

void Console::print(std::string_view text) {
    if (!utf8_output_) {
        out_.write(text.data(), static_cast<std::streamsize>(text.size()));
        return;
    }
    for (char c : text) {
        if (c == '\xAD') {
            out_ << "\xC2\xA1";
        } else if (c == '\xA3') {
            out_ << "\xC2\xA3";
        } else {
            out_.put(c);
        }
    }
}

void Console::printf(const char* fmt, ...) {
    va_list args;
    va_start(args, fmt);
    // Formatting comes first so that print also translates bytes brought in by the arguments.
    std::string text = vformat(fmt, args);
    va_end(args);
    print(text);
}

void Console::flush() {
    out_.flush();
    err_.flush();
}

int Console::read_key() {
    flush();
    int key = input_.read_key();
    if (key < 0) {
        throw EndOfInput{};
    }
    return key;
}

std::string Console::read_new_line() {
    flush();
    std::string line;
    if (!input_.read_line(line)) {
        throw EndOfInput{};
    }
    return line;
}

int Console::next_pending_char() {
    if (pending_pos_ >= pending_.size()) {
        pending_ = read_new_line();
        // The line end is put back so a number on the last column has a character to stop at, and
        // an empty line still yields one.
        pending_ += '\n';
        pending_pos_ = 0;
    }
    return static_cast<unsigned char>(pending_[pending_pos_++]);
}

void Console::unget_pending_char() {
    if (pending_pos_ > 0) {
        --pending_pos_;
    }
}

void Console::discard_pending_input() {
    pending_.clear();
    pending_pos_ = 0;
}

}  // namespace common
