// The console on a real (pseudo-)terminal: a key is taken without Enter and without echo, a typed
// line is echoed by the terminal, and the terminal mode after the program equals the mode before,
// whether it ends normally or by Ctrl-C.
#include <gtest/gtest.h>
#include <poll.h>
#include <pty.h>
#include <signal.h>
#include <sys/wait.h>
#include <termios.h>
#include <unistd.h>
#include <utmp.h>

#include <chrono>
#include <cstring>
#include <string>

namespace {

struct PtyChild {
    pid_t pid = -1;
    int master = -1;
    termios before{};
    std::string seen;

    // Reads until the text appears in the output or the time runs out.
    bool wait_for(const std::string& text, int milliseconds = 5000) {
        auto deadline = std::chrono::steady_clock::now() + std::chrono::milliseconds(milliseconds);
        while (seen.find(text) == std::string::npos) {
            auto left = std::chrono::duration_cast<std::chrono::milliseconds>(
                            deadline - std::chrono::steady_clock::now())
                            .count();
            if (left <= 0)
                return false;
            struct pollfd ready {
                master, POLLIN, 0
            };
            if (poll(&ready, 1, static_cast<int>(left)) <= 0)
                continue;
            char buffer[256];
            ssize_t n = read(master, buffer, sizeof buffer);
            if (n <= 0)
                return seen.find(text) != std::string::npos;
            seen.append(buffer, static_cast<std::size_t>(n));
        }
        return true;
    }

    void send(const std::string& bytes) {
        ASSERT_EQ(write(master, bytes.data(), bytes.size()), static_cast<ssize_t>(bytes.size()));
    }

    int wait_status() {
        int status = 0;
        for (int i = 0; i < 500; ++i) {
            if (waitpid(pid, &status, WNOHANG) == pid)
                return status;
            // Keep draining so the child never blocks on a full terminal.
            wait_for("\x01never", 10);
        }
        kill(pid, SIGKILL);
        waitpid(pid, &status, 0);
        return status;
    }
};

// Starts a child on a new pseudo-terminal, reading the terminal's mode before the child can
// change anything; in_child runs in the child with the terminal as its standard streams.
template <typename ChildBody>
PtyChild start_on_pty(ChildBody in_child) {
    PtyChild child;
    struct winsize size {};
    size.ws_row = 24;
    size.ws_col = 80;
    int slave = -1;
    if (openpty(&child.master, &slave, nullptr, nullptr, &size) != 0) {
        return child;
    }
    tcgetattr(slave, &child.before);
    child.pid = fork();
    if (child.pid == 0) {
        close(child.master);
        login_tty(slave);
        in_child();
        _exit(127);
    }
    close(slave);
    return child;
}

[[noreturn]] void exec_probe() {
    execl(CONSOLE_PROBE_PATH, CONSOLE_PROBE_PATH, static_cast<char*>(nullptr));
    _exit(127);
}

PtyChild start_probe() {
    return start_on_pty(exec_probe);
}

// The probe under a small job-control shell of our own: the probe runs in a process group of its
// own in the foreground, so that Ctrl-Z can stop it (a group with no parent in its session may
// not stop). When it stops, the shell prints "[stopped]", takes the terminal back, waits for one
// typed line and then puts the probe in the foreground again and continues it.
PtyChild start_probe_under_shell() {
    return start_on_pty([] {
        signal(SIGTTOU, SIG_IGN);
        pid_t probe = fork();
        if (probe == 0) {
            setpgid(0, 0);
            signal(SIGTTOU, SIG_DFL);
            exec_probe();
        }
        setpgid(probe, probe);
        tcsetpgrp(STDIN_FILENO, probe);
        for (;;) {
            int status = 0;
            if (waitpid(probe, &status, WUNTRACED) != probe) {
                _exit(126);
            }
            if (WIFSTOPPED(status)) {
                tcsetpgrp(STDIN_FILENO, getpgrp());
                const char note[] = "[stopped]\n";
                write(STDOUT_FILENO, note, sizeof note - 1);
                char byte = 0;
                while (read(STDIN_FILENO, &byte, 1) == 1 && byte != '\n') {
                }
                tcsetpgrp(STDIN_FILENO, probe);
                kill(-probe, SIGCONT);
                continue;
            }
            _exit(WIFEXITED(status) ? WEXITSTATUS(status) : 125);
        }
    });
}

bool same_mode(const termios& a, const termios& b) {
    return a.c_iflag == b.c_iflag && a.c_oflag == b.c_oflag && a.c_cflag == b.c_cflag &&
           a.c_lflag == b.c_lflag && std::memcmp(a.c_cc, b.c_cc, sizeof a.c_cc) == 0;
}

TEST(Terminal, KeyWithoutEnterOrEchoLineEchoedModeRestoredAtExit) {
    PtyChild child = start_probe();
    ASSERT_GT(child.pid, 0);
    ASSERT_TRUE(child.wait_for("key? "));
    child.send("k");
    ASSERT_TRUE(child.wait_for("[got k]"));
    // The key itself is not echoed: only the program's own text follows the prompt.
    std::size_t prompt = child.seen.find("key? ");
    EXPECT_EQ(child.seen.substr(prompt + 5, 7), "[got k]");
    ASSERT_TRUE(child.wait_for("line? "));
    child.send("hello there\n");
    ASSERT_TRUE(child.wait_for("[line=hello there]"));
    std::size_t line_prompt = child.seen.find("line? ");
    EXPECT_NE(child.seen.find("hello there", line_prompt), std::string::npos);
    EXPECT_LT(child.seen.find("hello there", line_prompt), child.seen.find("[line="));
    ASSERT_TRUE(child.wait_for("again? "));
    child.send("z");
    ASSERT_TRUE(child.wait_for("Adios!"));
    int status = child.wait_status();
    ASSERT_TRUE(WIFEXITED(status));
    EXPECT_EQ(WEXITSTATUS(status), 8);
    termios after{};
    ASSERT_EQ(tcgetattr(child.master, &after), 0);
    EXPECT_TRUE(same_mode(child.before, after));
    close(child.master);
}

TEST(Terminal, CtrlCAtKeyEndsWithSignalAndRestoresMode) {
    PtyChild child = start_probe();
    ASSERT_GT(child.pid, 0);
    ASSERT_TRUE(child.wait_for("key? "));
    child.send("a");
    ASSERT_TRUE(child.wait_for("line? "));
    child.send("x\n");
    ASSERT_TRUE(child.wait_for("again? "));
    // Let the program reach the key read in its key mode, then interrupt it there.
    usleep(200000);
    child.send("\x03");
    int status = child.wait_status();
    ASSERT_TRUE(WIFSIGNALED(status));
    EXPECT_EQ(WTERMSIG(status), SIGINT);
    termios after{};
    ASSERT_EQ(tcgetattr(child.master, &after), 0);
    EXPECT_TRUE(same_mode(child.before, after));
    close(child.master);
}

TEST(Terminal, EndOfInputAtKeyGivesStatusOne) {
    PtyChild child = start_probe();
    ASSERT_GT(child.pid, 0);
    ASSERT_TRUE(child.wait_for("key? "));
    child.send("\x04");
    ASSERT_TRUE(child.wait_for("end of input"));
    int status = child.wait_status();
    ASSERT_TRUE(WIFEXITED(status));
    EXPECT_EQ(WEXITSTATUS(status), 1);
    close(child.master);
}

TEST(Terminal, CtrlZAtKeyStopsWithModeRestoredAndKeyModeBackAfterContinue) {
    PtyChild child = start_probe_under_shell();
    ASSERT_GT(child.pid, 0);
    ASSERT_TRUE(child.wait_for("key? "));
    usleep(200000);
    child.send("\x1a");
    ASSERT_TRUE(child.wait_for("[stopped]"));
    termios stopped{};
    ASSERT_EQ(tcgetattr(child.master, &stopped), 0);
    EXPECT_TRUE(same_mode(child.before, stopped));
    child.send("fg\n");
    // The key read goes on in its key mode once the probe runs again.
    usleep(300000);
    std::size_t resumed = child.seen.size();
    child.send("k");
    ASSERT_TRUE(child.wait_for("[got k]"));
    EXPECT_EQ(child.seen.find('k', resumed), child.seen.find("[got k]", resumed) + 5);
    ASSERT_TRUE(child.wait_for("line? "));
    child.send("z\n");
    ASSERT_TRUE(child.wait_for("again? "));
    child.send("q");
    ASSERT_TRUE(child.wait_for("Adios!"));
    int status = child.wait_status();
    ASSERT_TRUE(WIFEXITED(status));
    EXPECT_EQ(WEXITSTATUS(status), 8);
    termios after{};
    ASSERT_EQ(tcgetattr(child.master, &after), 0);
    EXPECT_TRUE(same_mode(child.before, after));
    close(child.master);
}

}  // namespace
