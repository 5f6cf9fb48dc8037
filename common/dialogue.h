#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "common/console.h"

namespace common {

// Longest line kept by prompt_line (a 50-byte buffer with its terminator).
constexpr std::size_t max_line_length = 49;

// Prints the prompt and reads one real number into the variable. Blank lines are skipped; what
// follows the number stays pending. When no number is found, the variable keeps its value, the
// pending line is discarded and a note goes to the error output.
void prompt_real(Console& con, std::string_view prompt, float& value);
// The same for a whole number (leading 0 octal, 0x hexadecimal), saturating at the type's range.
void prompt_integer(Console& con, std::string_view prompt, std::int16_t& value);
void prompt_integer(Console& con, std::string_view prompt, std::int32_t& value);

// Discards pending input, prints the prompt and reads a whole line (49 characters at most; the
// rest of a longer line is dropped with a note on the error output).
void prompt_line(Console& con, std::string_view prompt, std::string& line);

// Skips white space and reads one word, however long; the rest of the line stays pending.
std::string read_word(Console& con);

void discard_pending_input(Console& con);

// One key without echo and without Enter.
int read_key(Console& con);
void echo_answer(Console& con, std::string_view text);
bool is_yes_key(int key);
bool is_exit_key(int key);

// Prints the question's lines and reads one key; the caller prints what follows.
int choice_prompt(Console& con, std::string_view text);
// Prints the text ("Type any key to continue: " in most programs) and takes one key.
void pause_for_key(Console& con, std::string_view text = "Type any key to continue: ");

// Prints each title line as a separate output.
void print_banner(Console& con, const std::vector<std::string_view>& lines);

// Prints the blank lines, the byte 0xAD and "Adios!\n\n"; returns the exit status 8.
int print_farewell(Console& con, std::string_view blank_lines = "\n\n");

// Banner, then one pass and the quit question until 'x' or 'X', then the farewell; returns 8.
int run_until_exit(Console& con, const std::function<void()>& banner,
                   const std::function<void()>& one_pass, std::string_view quit_prompt,
                   std::string_view farewell_blank_lines = "\n\n");

}  // namespace common
