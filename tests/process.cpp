/*
 * Runs a program as a child process with given input and a time limit, and supplies the temporary
 * folders and whole-file access this needs. Input and both outputs pass through files in a scratch
 * folder rather than pipes, so a child that prints a lot cannot block on a full pipe while the
 * parent waits.
 */
#include "process.h"

#include <fcntl.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <stdexcept>
#include <thread>

namespace suite_tests {

std::string make_temp_dir() {
    std::string base = std::filesystem::temp_directory_path().string() + "/suite_run_XXXXXX";
    // mkdtemp overwrites the six X characters in place, so base then holds the real path. The
    // caller has to remove the folder.
    if (mkdtemp(base.data()) == nullptr) {
        throw std::runtime_error("cannot make a temporary folder");
    }
    return base;
}

void remove_tree(const std::string& path) {
    std::error_code ignored;
    // The error_code overload keeps a failed clean-up from throwing.
    std::filesystem::remove_all(path, ignored);
}

// A path that cannot be opened reads as empty, just like an empty file.
std::string read_file(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream bytes;
    bytes << in.rdbuf();
    return bytes.str();
}

void write_file(const std::string& path, const std::string& bytes) {
    std::ofstream out(path, std::ios::binary);
    out << bytes;
}

RunResult run_with_input(const std::string& program, const std::string& input,
                         const std::string& work_dir, double timeout_seconds) {
    // Kept apart from work_dir, so the captured streams do not appear among the files the program
    // writes.
    std::string scratch = make_temp_dir();
    std::string in_path = scratch + "/stdin";
    std::string out_path = scratch + "/stdout";
    std::string err_path = scratch + "/stderr";
    write_file(in_path, input);

    pid_t child = fork();
    if (child < 0) {
        remove_tree(scratch);
        throw std::runtime_error("fork failed");
    }
    if (child == 0) {
        int in_fd = open(in_path.c_str(), O_RDONLY);
        int out_fd = open(out_path.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
        int err_fd = open(err_path.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
        if (in_fd < 0 || out_fd < 0 || err_fd < 0 || chdir(work_dir.c_str()) != 0) {
            // _exit skips the exit handlers and stream buffers copied from the parent, which would
            // otherwise run or be flushed twice.
            _exit(127);
        }
        dup2(in_fd, 0);
        dup2(out_fd, 1);
        dup2(err_fd, 2);
        // Caps each written file at 64 MiB, so endless output cannot fill the disk; the limit
        // survives execl.
        struct rlimit size_limit {
            64L << 20, 64L << 20
        };
        setrlimit(RLIMIT_FSIZE, &size_limit);
        // Returns only on failure, which then shows as status 127.
        execl(program.c_str(), program.c_str(), static_cast<char*>(nullptr));
        _exit(127);
    }

    RunResult result;
    auto deadline = std::chrono::steady_clock::now() +
                    std::chrono::milliseconds(static_cast<long>(timeout_seconds * 1000));
    int wait_status = 0;
    for (;;) {
        pid_t done = waitpid(child, &wait_status, WNOHANG);
        if (done == child) {
            break;
        }
        if (std::chrono::steady_clock::now() > deadline) {
            result.timed_out = true;
            kill(child, SIGKILL);
            // Collects the killed child and fills wait_status; SIGKILL is 9, so the status becomes
            // 128 + 9 = 137.
            waitpid(child, &wait_status, 0);
            break;
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(2));
    }
    if (WIFEXITED(wait_status)) {
        result.status = WEXITSTATUS(wait_status);
    } else if (WIFSIGNALED(wait_status)) {
        result.status = 128 + WTERMSIG(wait_status);
    }
    result.out = read_file(out_path);
    result.err = read_file(err_path);
    remove_tree(scratch);
    return result;
}

}  // namespace suite_tests
