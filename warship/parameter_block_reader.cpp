#include "warship/parameter_block_reader.h"

#include "common/saturate.h"

namespace warship {

int BlockReader::get() {
    int c = src_.get();
    if (c == end) {
        ended_ = true;
    }
    return c;
}

void BlockReader::unget() {
    src_.unget();
}

void BlockReader::skip(int count) {
    for (int i = 0; i < count; ++i) {
        get();
    }
}

void BlockReader::skip_line() {
    int c = get();
    while (c != '\n' && c != end) {
        c = get();
    }
}

// The scanner looks one character past a number to see where it ends; finding the end of the
// file there has lost nothing, so only a number that could not be read counts as cut short.
void BlockReader::read(float& value) {
    bool ended_before = ended_;
    if (auto v = common::scan_real(*this)) {
        value = *v;
        ended_ = ended_before;
    }
}

void BlockReader::read(std::int16_t& value) {
    bool ended_before = ended_;
    if (auto v = common::scan_integer(*this)) {
        value = common::saturate_int16(*v);
        ended_ = ended_before;
    }
}

void BlockReader::read(std::int32_t& value) {
    bool ended_before = ended_;
    if (auto v = common::scan_integer(*this)) {
        value = common::saturate_int32(*v);
        ended_ = ended_before;
    }
}

void BlockReader::read_flags(std::initializer_list<std::pair<char, bool*>> flags) {
    for (;;) {
        int c = get();
        while (common::is_blank(c)) {
            c = get();
        }
        if (c == end) {
            return;
        }
        skip_line();
        if (c == ':') {
            return;
        }
        for (const auto& flag : flags) {
            if (c == flag.first) {
                *flag.second = true;
            }
        }
    }
}

}  // namespace warship
