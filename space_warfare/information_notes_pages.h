#pragma once

#include <cstddef>
#include <string_view>

namespace space_warfare {

// One screen of notes: its lines, each ending in "\n", and the prompt that waits for a key.
struct NotePage {
    std::string_view text;
    std::string_view pause = "Type any key to continue: ";
    int blank_screens = 1;  // runs of fifteen newlines before the page
};

struct NoteTopic {
    const NotePage* pages;
    std::size_t count;
};

NoteTopic general_user_note_pages();
NoteTopic kinetic_weapon_note_pages();
NoteTopic kinetic_missile_note_pages();
NoteTopic coilgun_note_pages();
NoteTopic beam_weapon_note_pages();
NoteTopic nuclear_weapon_note_pages();
NoteTopic armor_protection_note_pages();
NoteTopic fire_control_note_pages();

}  // namespace space_warfare
