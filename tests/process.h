#pragma once

#include <string>

namespace suite_tests {

struct RunResult {
    int status = -1;  // exit status, or 128 + signal number
    bool timed_out = false;
    std::string out;
    std::string err;
};

// Runs a program in work_dir with the given bytes on its standard input (a file, not a terminal),
// killing it after timeout_seconds. Output files are capped so a runaway program cannot fill the
// disk.
RunResult run_with_input(const std::string& program, const std::string& input,
                         const std::string& work_dir, double timeout_seconds);

// A fresh empty folder under the temporary folder.
std::string make_temp_dir();
void remove_tree(const std::string& path);
std::string read_file(const std::string& path);
void write_file(const std::string& path, const std::string& bytes);

}  // namespace suite_tests
