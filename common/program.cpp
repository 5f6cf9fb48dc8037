/*
 * Chooses terminal or stream input, builds the console on it, and runs the entry routine so that
 * end of input becomes exit status 1.
 */
#include "common/program.h"

#include <langinfo.h>
#include <unistd.h>

#include <clocale>
#include <cstring>
#include <iostream>
#include <memory>

#include "common/terminal.h"

namespace common {

namespace {

bool output_is_utf8_terminal() {
    if (!isatty(STDOUT_FILENO)) {
        return false;
    }
    bool utf8 = false;
    if (std::setlocale(LC_CTYPE, "") != nullptr) {
        const char* codeset = nl_langinfo(CODESET);
        utf8 = codeset != nullptr && std::strcmp(codeset, "UTF-8") == 0;
    }
    // The query above changed the locale of the whole process, so character handling is put back
    // to "C" on either outcome.
    std::setlocale(LC_CTYPE, "C");
    return utf8;
}

}  // namespace

int run_guarded(Console& con, const std::function<int(Console&)>& entry) {
    try {
        return entry(con);
    } catch (const EndOfInput&) {
        con.flush();
        con.err() << "end of input\n";
        con.err().flush();
        return 1;
    }
}

int run_program(const std::function<int(Console&)>& entry) {
    std::unique_ptr<InputDevice> input;
    if (isatty(STDIN_FILENO)) {
        // This must come before the first key read, which derives its key mode from the terminal
        // mode saved here.
        install_terminal_restore(STDIN_FILENO);
        input = std::make_unique<TerminalInput>(STDIN_FILENO);
    } else {
        input = std::make_unique<StreamInput>(std::cin);
    }
    Console con(*input, std::cout, std::cerr, output_is_utf8_terminal());
    int status = run_guarded(con, entry);
    con.flush();
    return status;
}

}  // namespace common
