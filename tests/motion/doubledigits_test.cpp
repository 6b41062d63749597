// SPDX-FileCopyrightText: 2026 The Tachoplan developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The core's writer of a double's decimal digits: known roundings, then a
// million doubles against std::to_chars: libstdc++'s natively, libc++'s in
// the WebAssembly build's test (whose tables stay out of the module).

#include "anydouble.h"
#include "doubledigits.h"

#include <gtest/gtest.h>

#include <array>
#include <bit>
#include <cfloat>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <random>
#include <string>
#include <system_error>

namespace {

// One result in a form that can be compared: the digits without a decimal point, and the power of
// ten that belongs to the first of them. 0.375 in two digits is "38" with power -1, meaning 3.8 ×
// 10^-1.
struct Written {
    std::string digits;
    // Counts from the first digit, so a carry out of the top raises it: 9.5 in one digit becomes
    // "1" with power 1, not 0.
    int power = 0;

    // Digits are compared as text, so trailing zeros count: "375" and "37500" differ even at the
    // same power. A result with the wrong number of digits therefore fails too.
    bool operator==(const Written &) const = default;
};

// GoogleTest finds this by argument-dependent lookup and prints both sides of a failed comparison
// with it. No point is put in, so "38 × 10^-1" in a message stands for 3.8 × 10^-1.
std::ostream &operator<<(std::ostream &out, const Written &w)
{
    return out << w.digits << " × 10^" << w.power;
}

Written write(double value, int count)
{
    Written w;
    // The string needs its full length before the call, because the writer gets a bare pointer and
    // cannot make it grow. A '?' is no digit, so a place left unwritten shows up in the
    // comparison.
    w.digits.assign(static_cast<std::size_t>(count), '?');
    w.power = motion::roundedDoubleDigits(value, count, w.digits.data());
    return w;
}

// The binary exponents of m × 2^e (m of 53 bits) nearest the ends of the
// writer's way through machine words, -124 and 11, and on both sides of its
// change from 64 to 128 bits, -60 and -61: the odd significands 2^52 + 1 and
// 2^52 + 3 give exact values ending in a 5, so dropping the last digit is
// a tie, decided by the even digit before it.
TEST(DoubleDigits, KnownRoundings)
{
    struct Case {
        const char *name;
        double value;
        // Also sets how many digits are asked for, through the length of its text.
        Written expected;
    };
    // Neighbouring entries often take one value at several lengths, since rounding depends on
    // where the digits are cut. The double nearest to 1e23 lies just below it, hence the nines and
    // power 22 where 1e22, which is exact, gives a one and zeros.
    const Case cases[] = {
        {"a half", 0.5, {"5", -1}},
        {"tie to the even 2", 2.5, {"2", 0}},
        {"tie to the even 4", 3.5, {"4", 0}},
        {"tie in the second digit, down", 0.125, {"12", -1}},
        {"tie in the second digit, up", 0.375, {"38", -1}},
        {"digits beyond the exact ones are zeros", 0.375, {"37500", -1}},
        {"up to the next power of ten", 9.5, {"1", 1}},
        {"nines up to the next power of ten", 0x1.fffffffffffffp-1, {"100000000000000", 0}},
        {"just below one", 0x1.fffffffffffffp-1, {"99999999999999989", -1}},
        {"above one by an ulp, cut", 0x1.0000000000001p+0, {"1000000000000000", 0}},
        {"above one by an ulp", 0x1.0000000000001p+0, {"10000000000000002", 0}},
        {"half an ulp above a tie", 0x1.4000000000001p+1, {"3", 0}},
        {"half an ulp below a tie", 0x1.3ffffffffffffp+1, {"2", 0}},
        {"below a decimal tie in binary", 0.01405, {"140500000000000000", -2}},
        {"a tenth", 0.1, {"100000000000000006", -1}},
        {"a tenth, long", 0.1, {"1000000000000000055511151231257827021182", -1}},
        {"ten to the fifth below one", 1e-5, {"100000000000000008", -5}},
        {"exact power of ten", 1e22, {"10000000000000000000000", 22}},
        {"inexact power of ten", 1e23, {"999999999999999916", 22}},
        {"largest double", DBL_MAX, {"17976931348623157", 308}},
        {"largest double, one digit", DBL_MAX, {"2", 308}},
        {"ten to the 308th", 1e308, {"100000000000000001", 308}},
        {"2^1023", 0x1p+1023, {"898846567431157954", 307}},
        {"smallest normal", DBL_MIN, {"222507385850720138", -308}},
        {"largest subnormal", 0x0.fffffffffffffp-1022, {"22250738585072009", -308}},
        {"smallest subnormal", 0x0.0000000000001p-1022, {"49406564584124654", -324}},
        {"smallest subnormal, one digit", 0x0.0000000000001p-1022, {"5", -324}},
        {"2^64 - 2^11, the highest of the word range", 0x1.fffffffffffffp+63, {"184467440737095496", 19}},
        {"2^64, the lowest above it", 0x1p+64, {"184467440737095516", 19}},
        {"tie in the integer part, up", 1.5e19, {"2", 19}},
        {"tie in the integer part, down", 1.25e19, {"12", 19}},
        {"tie in the integer part, to the even 4", 1.35e19, {"14", 19}},
        {"above a tie in the integer part, beyond the needed digits", 1.25e19 + 2048, {"13", 19}},
        {"tie above the word range, down", 2.5e19, {"2", 19}},
        {"tie above the word range, up", 3.5e19, {"4", 19}},
        {"2^-60 (2^52 + 1), tie down", 0x1.0000000000001p-8,
         {"390625000000000086736173798840354720596224069595336914062", -3}},
        {"2^-60 (2^52 + 3), tie up", 0x1.0000000000003p-8,
         {"390625000000000260208521396521064161788672208786010742188", -3}},
        {"2^-61 (2^52 + 1), tie down", 0x1.0000000000001p-9,
         {"1953125000000000433680868994201773602981120347976684570312", -3}},
        {"2^-61 (2^52 + 3), tie up", 0x1.0000000000003p-9,
         {"1953125000000001301042606982605320808943361043930053710938", -3}},
        {"2^-124 (2^52 + 1), tie down", 0x1.0000000000001p-72,
         {"211758236813575131786854658061410809262309389280452112746622270883500860350068251136690378189086914062",
          -22}},
        {"2^-124 (2^52 + 3), tie up", 0x1.0000000000003p-72,
         {"211758236813575225826402723844411446761232367060106338239866812650502581050204753410071134567260742188",
          -22}},
        {"2^-124 (2^52 + 3), every digit", 0x1.0000000000003p-72,
         {"2117582368135752258264027238444114467612323670601063382398668126505025810502047534100711345672607421875",
          -22}},
        {"2^-125 (2^52 + 1), tie down", 0x1.0000000000001p-73,
         {"1058791184067875658934273290307054046311546946402260563733111354417504301750341255683451890945434570312",
          -22}},
        {"2^-125 (2^52 + 3), tie up", 0x1.0000000000003p-73,
         {"1058791184067876129132013619222057233806161835300531691199334063252512905251023767050355672836303710938",
          -22}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        // The count comes from the expected text, so zeros at its end matter: "38" asks for two
        // digits of 0.375, "37500" for five.
        EXPECT_EQ(write(c.value, static_cast<int>(c.expected.digits.size())), c.expected);
    }
}

// Every digit of the double with the most of them, and beyond them zeros.
TEST(DoubleDigits, AllDigits)
{
    // The value is (2^52 - 1) × 2^-1074, the largest subnormal. Three places more than its exact
    // digits are asked for, to see them filled with zeros.
    const Written w = write(0x0.fffffffffffffp-1022, motion::kAllDoubleDigits + 3);
    EXPECT_EQ(w.power, -308);
    EXPECT_EQ(w.digits.substr(0, 20), "22250738585072008890");
    // Starts 20 digits before the end of the exact ones, so the 23 characters are the last 20
    // digits and the three zeros.
    EXPECT_EQ(w.digits.substr(motion::kAllDoubleDigits - 20), "80281734466552734375000");
}

#if defined(__cpp_lib_to_chars) || (defined(_LIBCPP_VERSION) && _LIBCPP_VERSION >= 14000)

// The library's scientific text "d.ddd…e±x" as digits and power.
Written fromLibrary(double value, int count)
{
    // Besides the digits there is room for the point, the 'e', the sign and up to three exponent
    // digits: count + 6 characters at most.
    std::string text(static_cast<std::size_t>(count) + 16, '\0');
    // The precision counts only digits after the point, so 18 digits need a precision of 17, and
    // count must be at least 1.
    const auto [end, error] =
        std::to_chars(text.data(), text.data() + text.size(), value, std::chars_format::scientific, count - 1);
    // EXPECT and not ASSERT, because GoogleTest's fatal assertions work only in functions
    // returning void.
    EXPECT_EQ(error, std::errc());
    text.resize(static_cast<std::size_t>(end - text.data()));
    const std::size_t e = text.find('e');
    Written w;
    // Skips the point, which is absent when count is 1: "3.8e-01" leaves "38".
    for (std::size_t i = 0; i < e; ++i) {
        if (text[i] != '.')
            w.digits += text[i];
    }
    // std::stoi takes the sign and the leading zeros, so "-01" becomes -1 and "+22" becomes 22.
    w.power = std::stoi(text.substr(e + 1));
    return w;
}

TEST(DoubleDigits, LikeTheLibrary)
{
    // The fixed seed makes each run draw the same numbers, so a failure can be repeated. Odd
    // rounds draw once more for the count; changing that shifts the values that follow.
    std::mt19937_64 random(5);
    for (int i = 0; i < anydouble::kCases; ++i) {
        const double value = anydouble::anyDouble(random);
        // Mostly the 18 digits of the number texts, else 1 to 40.
        const int count = i % 2 == 0 ? 18 : 1 + static_cast<int>(random() % 40);
        // Stops at the first mismatch. The hexadecimal form gives the double exactly, ready to be
        // copied into the table of known roundings.
        ASSERT_EQ(write(value, count), fromLibrary(value, count)) << std::hexfloat << value << " count " << count;
    }
}

// Goes far past the 40 digits of the random comparison. No double has more than 767 significant
// digits, so each result must end in zeros: DBL_MAX is an integer of 309 digits, and 691 zeros
// follow it.
TEST(DoubleDigits, LongLikeTheLibrary)
{
    for (const double value : {1.0 / 3.0, 0x0.0000000000001p-1022, 0x0.fffffffffffffp-1022, DBL_MAX, 0x1.8p-124}) {
        SCOPED_TRACE(value);
        EXPECT_EQ(write(value, 1000), fromLibrary(value, 1000));
    }
}

#endif

} // namespace
