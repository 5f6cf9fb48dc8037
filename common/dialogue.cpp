/*
 * Asks the questions of a console program and reads the answers. Numbers and words go through the
 * console's pending line, so one typed line can serve several prompts; keys and whole lines bypass
 * it. A failed number read keeps the caller's value, and run_until_exit ties banner, passes, quit
 * question and farewell into one loop.
 */
#include "common/dialogue.h"

#include "common/number_scanner.h"
#include "common/saturate.h"

namespace common {

namespace {

// The console's pending line seen as a character source; taking past its end waits for a new
// line.
class PendingSource : public CharSource {
  public:
    explicit PendingSource(Console& con) : con_(con) {}
    // Never reports an end: the console waits for another line or throws EndOfInput.
    int get() override { return con_.next_pending_char(); }
    void unget() override { con_.unget_pending_char(); }

  private:
    Console& con_;
};

void note_ignored_answer(Console& con) {
    // Left pending, the same letters would make the next number prompt fail as well.
    con.discard_pending_input();
    con.err() << "note: that answer holds no number; the value is left as it was\n";
}

std::optional<long long> read_integer(Console& con, std::string_view prompt) {
    con.print(prompt);
    // The adapter can be temporary because the read position lives in the console.
    PendingSource source(con);
    auto value = scan_integer(source);
    if (!value) {
        note_ignored_answer(con);
    }
    return value;
}

}  // namespace

void prompt_real(Console& con, std::string_view prompt, float& value) {
    con.print(prompt);
    PendingSource source(con);
    if (auto read = scan_real(source)) {
        value = *read;
    } else {
        note_ignored_answer(con);
    }
}

void prompt_integer(Console& con, std::string_view prompt, std::int16_t& value) {
    if (auto read = read_integer(con, prompt)) {
        // Narrowing saturates instead of wrapping: 70000 is stored as 32767.
        value = saturate_int16(*read);
    }
}

void prompt_integer(Console& con, std::string_view prompt, std::int32_t& value) {
    if (auto read = read_integer(con, prompt)) {
        value = saturate_int32(*read);
    }
}

void prompt_line(Console& con, std::string_view prompt, std::string& line) {
    // The line is read past the pending text, so leftovers kept here would turn up later as the
    // answer to a number prompt.
    con.discard_pending_input();
    con.print(prompt);
    line = con.read_new_line();
    // Removed before the length check, so a line of exactly 49 characters with a carriage return
    // is not reported as cut.
    if (!line.empty() && line.back() == '\r') {
        line.pop_back();
    }
    if (line.size() > max_line_length) {
        line.resize(max_line_length);
        con.err() << "note: only the first 49 characters of that line are kept\n";
    }
}

std::string read_word(Console& con) {
    int c = con.next_pending_char();
    while (is_blank(c)) {
        c = con.next_pending_char();
    }
    std::string word;
    while (!is_blank(c)) {
        word += static_cast<char>(c);
        c = con.next_pending_char();
    }
    // The blank that ended the word goes back, so a line end stays pending; the next word or
    // number read skips it.
    con.unget_pending_char();
    return word;
}

void discard_pending_input(Console& con) {
    con.discard_pending_input();
}

int read_key(Console& con) {
    return con.read_key();
}

void echo_answer(Console& con, std::string_view text) {
    con.print(text);
}

bool is_yes_key(int key) {
    return key == 'y' || key == 'Y';
}

bool is_exit_key(int key) {
    return key == 'x' || key == 'X';
}

int choice_prompt(Console& con, std::string_view text) {
    con.print(text);
    return con.read_key();
}

void pause_for_key(Console& con, std::string_view text) {
    con.print(text);
    con.read_key();
}

void print_banner(Console& con, const std::vector<std::string_view>& lines) {
    for (std::string_view line : lines) {
        con.print(line);
    }
}

int print_farewell(Console& con, std::string_view blank_lines) {
    con.print(blank_lines);
    // Printed apart from the text because A and d are hex digits, and in one literal the escape
    // would swallow them.
    con.print("\xAD");
    con.print("Adios!\n\n");
    con.flush();
    return 8;
}

int run_until_exit(Console& con, const std::function<void()>& banner,
                   const std::function<void()>& one_pass, std::string_view quit_prompt,
                   std::string_view farewell_blank_lines) {
    banner();
    for (;;) {
        one_pass();
        // The question follows each pass, so one pass runs even if the user wants to quit at once.
        // A key other than x or X starts another, and an exception such as EndOfInput leaves
        // without the farewell.
        if (is_exit_key(choice_prompt(con, quit_prompt))) {
            return print_farewell(con, farewell_blank_lines);
        }
    }
}

}  // namespace common
