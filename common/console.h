#pragma once

#include <cstdarg>
#include <cstdint>
#include <istream>
#include <ostream>
#include <string>
#include <string_view>

namespace common {

// Thrown when the input ends while an answer is awaited; the program then ends with status 1.
struct EndOfInput {};

// Where typed lines and single keys come from.
class InputDevice {
  public:
    virtual ~InputDevice() = default;
    // One line without its '\n'; false at end of input.
    virtual bool read_line(std::string& line) = 0;
    // One key as a byte value 0..255; -1 at end of input.
    virtual int read_key() = 0;
};

// Input that is not a terminal: each key answer is one line whose first byte is the key, and an
// empty line is Enter.
class StreamInput : public InputDevice {
  public:
    explicit StreamInput(std::istream& in) : in_(in) {}
    bool read_line(std::string& line) override;
    int read_key() override;

  private:
    std::istream& in_;
};

// The console of one program run: typed input with its pending line, the output and the error
// output.
class Console {
  public:
    // utf8_output: translate the code page bytes 0xAD and 0xA3 to UTF-8 on the output.
    Console(InputDevice& input, std::ostream& out, std::ostream& err, bool utf8_output = false);

    void print(std::string_view text);
    void printf(const char* format, ...) __attribute__((format(printf, 2, 3)));
    std::ostream& err() { return err_; }
    void flush();

    // One key without echo; throws EndOfInput.
    int read_key();
    // A new line from the input (not the pending one); throws EndOfInput.
    std::string read_new_line();

    // The pending line: whatever a number or word read left of the typed line.
    // Next pending character, waiting for a new line when none is pending; throws EndOfInput.
    int next_pending_char();
    // Steps back over the last character taken from the current line.
    void unget_pending_char();
    void discard_pending_input();

  private:
    InputDevice& input_;
    std::ostream& out_;
    std::ostream& err_;
    bool utf8_output_;
    std::string pending_;
    std::size_t pending_pos_ = 0;
};

}  // namespace common
