#include "common/terminal.h"

#include <poll.h>
#include <termios.h>
#include <unistd.h>

#include <cerrno>
#include <csignal>

namespace common {

namespace {

// The signal handlers need the saved mode outside any record: this is the one piece of state
// that is not passed by reference, and it is written once before any handler can run.
struct SavedTerminal {
    int fd = -1;
    struct termios mode {};
    volatile sig_atomic_t valid = 0;
    volatile sig_atomic_t in_key_read = 0;
};
SavedTerminal saved_terminal;

void restore_saved_mode() {
    if (saved_terminal.valid) {
        tcsetattr(saved_terminal.fd, TCSANOW, &saved_terminal.mode);
    }
}

void set_key_mode(int fd) {
    struct termios raw = saved_terminal.mode;
    raw.c_lflag &= static_cast<tcflag_t>(~(ICANON | ECHO));
    raw.c_cc[VMIN] = 1;
    raw.c_cc[VTIME] = 0;
    tcsetattr(fd, TCSANOW, &raw);
}

void handle_ending_signal(int signal_number) {
    restore_saved_mode();
    std::signal(signal_number, SIG_DFL);
    std::raise(signal_number);
}

void handle_continue(int) {
    int saved_errno = errno;
    if (saved_terminal.in_key_read) {
        set_key_mode(saved_terminal.fd);
    }
    errno = saved_errno;
}

void handle_stop(int) {
    int saved_errno = errno;
    restore_saved_mode();
    std::signal(SIGTSTP, SIG_DFL);
    // The signal is blocked while its own handler runs: without unblocking it, the raised stop
    // would wait until this handler had put itself back, and then only call it again, for ever.
    sigset_t stop_signal;
    sigemptyset(&stop_signal);
    sigaddset(&stop_signal, SIGTSTP);
    sigprocmask(SIG_UNBLOCK, &stop_signal, nullptr);
    std::raise(SIGTSTP);
    // Running again after SIGCONT.
    std::signal(SIGTSTP, handle_stop);
    errno = saved_errno;
}

// Reads one byte, retrying after a signal; 0 at end of input, -1 on error.
ssize_t read_byte(int fd, unsigned char& byte) {
    for (;;) {
        ssize_t n = ::read(fd, &byte, 1);
        if (n < 0 && errno == EINTR) {
            continue;
        }
        return n;
    }
}

bool byte_waiting(int fd, int milliseconds) {
    struct pollfd waiting {
        fd, POLLIN, 0
    };
    for (;;) {
        int n = ::poll(&waiting, 1, milliseconds);
        if (n < 0 && errno == EINTR) {
            continue;
        }
        return n > 0 && (waiting.revents & POLLIN) != 0;
    }
}

// The rest of a key that sends several bytes: a UTF-8 character or an escape sequence.
void swallow_rest_of_key(int fd, unsigned char first) {
    int continuation = 0;
    if ((first & 0xE0) == 0xC0) {
        continuation = 1;
    } else if ((first & 0xF0) == 0xE0) {
        continuation = 2;
    } else if ((first & 0xF8) == 0xF0) {
        continuation = 3;
    }
    unsigned char byte = 0;
    for (int i = 0; i < continuation && byte_waiting(fd, 50); ++i) {
        read_byte(fd, byte);
    }
    if (first == 0x1B) {
        while (byte_waiting(fd, 30)) {
            if (read_byte(fd, byte) <= 0) {
                break;
            }
        }
    }
}

}  // namespace

void install_terminal_restore(int fd) {
    saved_terminal.fd = fd;
    if (tcgetattr(fd, &saved_terminal.mode) == 0) {
        saved_terminal.valid = 1;
    }
    std::signal(SIGINT, handle_ending_signal);
    std::signal(SIGTERM, handle_ending_signal);
    std::signal(SIGHUP, handle_ending_signal);
    std::signal(SIGTSTP, handle_stop);
    std::signal(SIGCONT, handle_continue);
}

TerminalInput::TerminalInput(int fd) : fd_(fd) {}

bool TerminalInput::read_line(std::string& line) {
    line.clear();
    unsigned char byte = 0;
    for (;;) {
        ssize_t n = read_byte(fd_, byte);
        if (n <= 0) {
            // End of input in the middle of a line still gives that line.
            return !line.empty();
        }
        if (byte == '\n') {
            return true;
        }
        line += static_cast<char>(byte);
    }
}

int TerminalInput::read_key() {
    saved_terminal.in_key_read = 1;
    set_key_mode(fd_);
    unsigned char byte = 0;
    ssize_t n = read_byte(fd_, byte);
    if (n > 0) {
        swallow_rest_of_key(fd_, byte);
    }
    restore_saved_mode();
    saved_terminal.in_key_read = 0;
    if (n <= 0) {
        return -1;
    }
    // Ctrl-D at a key question ends the input as it does at a line.
    if (byte == 0x04) {
        return -1;
    }
    return byte;
}

}  // namespace common
