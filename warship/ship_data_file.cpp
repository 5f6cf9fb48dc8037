/*
 * Loads a saved design from a file the user names. Each attempt takes the whole file into memory,
 * looks for the parameter block and only then lets the parameter reader change the design. A
 * failed attempt therefore alters nothing but the report path.
 */
#include "warship/ship_data_file.h"

#include "common/dialogue.h"
#include "common/report_file.h"
#include "warship/design_parameters.h"

namespace warship {

bool find_parameter_block(common::CharSource& src) {
    int c = src.get();
    while (c != common::CharSource::end && c != '[' && c != '<') {
        c = src.get();
    }
    if (c == common::CharSource::end) {
        return false;
    }
    // A bracket that ends the file yields the end value here, which is not 'M'.
    return src.get() == 'M';
}

namespace {

// One attempt: the file is read only when it is a regular file.
bool load_design_from(common::Console& con, ShipDesign& d, const std::string& path) {
    auto text = common::read_regular_file(path);
    if (!text) {
        return false;
    }
    common::TextSource src(std::move(*text));
    if (!find_parameter_block(src)) {
        return false;
    }
    // Once the marker is found the attempt counts as a success, however little of the block
    // follows.
    read_design_parameters(con, d, src);
    return true;
}

}  // namespace

bool read_ship_data_file(common::Console& con, ShipDesign& d) {
    for (;;) {
        con.print("     Enter filename of ship or type: ");
        // Stored before the file is tried, so the last name stays in the design even after a
        // failure.
        d.report_path = common::read_word(con);
        con.print("\n");
        if (load_design_from(con, d, d.report_path)) {
            return true;
        }
        int key = common::choice_prompt(
            con, "     Not a valid ship data file; to try again, enter 'y': ");
        bool again = common::is_yes_key(key);
        if (again) {
            common::echo_answer(con, "y");
        }
        con.print("\n\n");
        if (!again) {
            return false;
        }
    }
}

}  // namespace warship
