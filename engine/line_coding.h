#pragma once
// The coding of a data line. Both directions work on the stored bytes
// (Windows-1252); only the plain line is ever converted to Unicode.
#include <string>
#include <string_view>

namespace lusaflex::engine {

inline constexpr std::string_view LineKey = "mrodlqtavbzepkwnhcyjgiufxs";
inline constexpr std::string_view CodeAlphabet = "7Q3W9E1R5T2Y8U4I6O0PASDFG";
inline constexpr std::string_view PlainAlphabet = "abcdefghijklmnopqrstuvxyz";

// Reverse, unmask positions 2..n with LineKey[(i mod 26) + 1], substitute
// CodeAlphabet -> PlainAlphabet.
std::string DecodeDataLine(std::string_view stored);
// The inverse: substitute PlainAlphabet -> CodeAlphabet, mask, reverse. The
// caller checks that the plain line holds no CodeAlphabet character and that
// the result holds no byte 13.
std::string EncodePlainLine(std::string_view plain);

}  // namespace lusaflex::engine
