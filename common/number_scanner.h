#pragma once

#include <optional>
#include <string>

namespace common {

// A character source with push-back, read by the number scanner: the console's pending line or
// the text of a file.
class CharSource {
  public:
    static constexpr int end = -1;
    virtual ~CharSource() = default;
    virtual int get() = 0;
    // Steps back over the last character got; the scanner steps back at most three in a row.
    virtual void unget() = 0;
};

// A source over text held in memory (a file read whole).
class TextSource : public CharSource {
  public:
    explicit TextSource(std::string text) : text_(std::move(text)) {}
    int get() override;
    void unget() override;
    bool at_end() const { return pos_ >= text_.size(); }

  private:
    std::string text_;
    std::size_t pos_ = 0;
    bool last_was_end_ = false;
};

bool is_blank(int c);

// Skips white space, then reads [sign] digits [. digits] [e|E [sign] digits]. One side of the point
// may be empty. Beyond single precision the value saturates at plus or minus FLT_MAX. With no
// number, nothing is consumed after the white space.
std::optional<float> scan_real(CharSource& src);

// Skips white space, then reads [sign] digits, 0x hexadecimal or leading-0 octal. Very large values
// saturate at plus or minus 2^62; the caller narrows them.
std::optional<long long> scan_integer(CharSource& src);

}  // namespace common
