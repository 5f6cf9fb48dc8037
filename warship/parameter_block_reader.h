#pragma once

#include <cstdint>
#include <initializer_list>
#include <utility>

#include "common/number_scanner.h"

namespace warship {

// The parameter block as it is read: numbers by the suite's scanner, other characters one at a
// time. It remembers whether the file ran out, so that no skip waits for a line end that never
// comes.
class BlockReader : public common::CharSource {
  public:
    explicit BlockReader(common::CharSource& src) : src_(src) {}

    int get() override;
    void unget() override;
    bool ended() const { return ended_; }

    // Takes characters whatever they are.
    void skip(int count);
    // Up to and including the next line end.
    void skip_line();
    // A number that cannot be read leaves the field as it was.
    void read(float& value);
    void read(std::int16_t& value);
    void read(std::int32_t& value);
    // Flag lines up to the line whose first character other than blanks is ':'; a line whose
    // first such character is a listed letter sets that flag.
    void read_flags(std::initializer_list<std::pair<char, bool*>> flags);

  private:
    common::CharSource& src_;
    bool ended_ = false;
};

}  // namespace warship
