// A minimal program on the console layer for the real-terminal test: one key, one line, one key.
#include "common/dialogue.h"
#include "common/format.h"
#include "common/program.h"

int main() {
    return common::run_program([](common::Console& con) {
        int key = common::choice_prompt(con, "key? ");
        con.printf("[got %c]\n", key);
        std::string line;
        common::prompt_line(con, "line? ", line);
        con.print("[line=" + line + "]\n");
        common::choice_prompt(con, "again? ");
        return common::print_farewell(con);
    });
}
