// Runs one end-to-end case: the program in a fresh empty folder with the case's input, then
// compares the console output, the exit status and every results file byte for byte.
#include <filesystem>
#include <iostream>
#include <set>
#include <string>

#include "process.h"

namespace fs = std::filesystem;
using suite_tests::read_file;

namespace {

// Makes bytes readable for a failure message; count limits the source bytes taken, not the length
// of the escaped text.
std::string show(const std::string& bytes, std::size_t from, std::size_t count) {
    std::string shown;
    for (std::size_t i = from; i < bytes.size() && i < from + count; ++i) {
        // Without the unsigned type a byte such as 0xE9 could be sign-extended and print as more
        // than two hex digits.
        unsigned char c = static_cast<unsigned char>(bytes[i]);
        if (c == '\n') {
            shown += "\\n";
        } else if (c == '\r') {
            shown += "\\r";
        } else if (c < 32 || c >= 127) {
            char hex[8];
            std::snprintf(hex, sizeof hex, "\\x%02X", c);
            shown += hex;
        } else {
            shown += static_cast<char>(c);
        }
    }
    return shown;
}

// Finds the first differing byte; when one text is the beginning of the other, that is the shorter
// one's length.
bool same(const std::string& what, const std::string& expected, const std::string& actual) {
    if (expected == actual) {
        return true;
    }
    std::size_t at = 0;
    while (at < expected.size() && at < actual.size() && expected[at] == actual[at]) {
        ++at;
    }
    // Starts up to 60 bytes earlier for context. The test also keeps the unsigned subtraction from
    // wrapping for a difference near the start.
    std::size_t from = at > 60 ? at - 60 : 0;
    std::cerr << what << " differs at byte " << at << " (expected " << expected.size()
              << " bytes, got " << actual.size() << ")\n"
              << "  expected: ..." << show(expected, from, 140) << "\n"
              << "  actual:   ..." << show(actual, from, 140) << "\n";
    return false;
}

}  // namespace

// Exits with 0 when the case passes, 1 when something differs and 2 for wrong arguments.
int main(int argc, char** argv) {
    if (argc != 3) {
        std::cerr << "usage: e2e_runner PROGRAM CASE_DIR\n";
        return 2;
    }
    // The child changes into the work folder before it starts the program, so a relative path
    // would no longer lead to it.
    std::string program = fs::absolute(argv[1]).string();
    fs::path case_dir = argv[2];
    std::string input = read_file((case_dir / "input").string());
    // A case without a status file must end with 8; stoi ignores a line end after the number in
    // that file.
    int expected_status = 8;
    if (fs::exists(case_dir / "status")) {
        expected_status = std::stoi(read_file((case_dir / "status").string()));
    }

    std::string work = suite_tests::make_temp_dir();
    auto result = suite_tests::run_with_input(program, input, work, 60.0);
    // Failures only clear this flag, so one run reports every difference it finds.
    bool ok = true;
    if (result.timed_out) {
        std::cerr << "the program did not end\n";
        ok = false;
    }
    if (result.status != expected_status) {
        std::cerr << "exit status " << result.status << ", expected " << expected_status << "\n";
        ok = false;
    }
    // same stands to the left of && so that it still runs and reports after an earlier failure.
    ok = same("console output", read_file((case_dir / "stdout").string()), result.out) && ok;
    // Error output is compared only when the case supplies it; otherwise it is merely shown if the
    // case fails.
    if (fs::exists(case_dir / "stderr")) {
        ok = same("error output", read_file((case_dir / "stderr").string()), result.err) && ok;
    }

    std::set<std::string> expected_files;
    if (fs::is_directory(case_dir / "files")) {
        for (const auto& entry : fs::directory_iterator(case_dir / "files")) {
            std::string name = entry.path().filename().string();
            // Recorded before the existence check; the folder scan below accepts only names in
            // this set. Without a files folder the set stays empty and any written file fails the
            // case.
            expected_files.insert(name);
            fs::path written = fs::path(work) / name;
            if (!fs::exists(written)) {
                std::cerr << "results file " << name << " was not written\n";
                ok = false;
                continue;
            }
            ok = same("file " + name, read_file(entry.path().string()),
                      read_file(written.string())) &&
                 ok;
        }
    }
    // The reverse check: the loop above finds missing or differing files, this one finds extra
    // entries.
    for (const auto& entry : fs::directory_iterator(work)) {
        std::string name = entry.path().filename().string();
        if (expected_files.count(name) == 0) {
            std::cerr << "unexpected file written: " << name << "\n";
            ok = false;
        }
    }
    if (!ok && !result.err.empty()) {
        std::cerr << "error output of the run:\n" << result.err.substr(0, 2000) << "\n";
    }
    // Has to wait until the written files have been compared.
    suite_tests::remove_tree(work);
    return ok ? 0 : 1;
}
