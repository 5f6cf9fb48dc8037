#pragma once

#include "common/console.h"

namespace common {

// Input from a terminal on a file descriptor: lines in the terminal's own canonical mode, keys in
// non-canonical no-echo mode just for the read.
class TerminalInput : public InputDevice {
  public:
    explicit TerminalInput(int fd);
    bool read_line(std::string& line) override;
    int read_key() override;

  private:
    int fd_;
};

// Remembers the terminal mode of fd and installs the handlers that put it back on Ctrl-C, SIGTERM,
// SIGHUP and Ctrl-Z before the signal takes its ordinary effect.
void install_terminal_restore(int fd);

}  // namespace common
