/*
 * Pins the edges of number handling: conversion, parsing and text for ordinary numbers, then
 * arithmetic, order and text for BigDouble, a mantissa with a power of ten that reaches far beyond
 * a double.
 */
#include "base/numbers.h"

#include <gtest/gtest.h>

#include "base/big_double.h"
#include "base/random.h"

TEST(Numbers, CuttingSaturatesAndTiesGoToEven) {
    EXPECT_EQ(ToInt(1e30), INT32_MAX);
    EXPECT_EQ(ToLong(-1e30), INT64_MIN);
    EXPECT_EQ(ToInt(std::nan("")), 0);
    EXPECT_EQ(RoundToInt(2.5), 2);
    EXPECT_EQ(RoundToInt(3.5), 4);
}

TEST(Numbers, ParsingIsStrict) {
    EXPECT_EQ(ParseInt(" +42 "), 42);
    EXPECT_EQ(ParseDouble("1E+15"), 1e15);
    // The sign may stand only once, and 2147483648 is one more than an int holds.
    for (const char* bad : {"", "4x", "1.5", "+-1", "2147483648", "1,000"}) {
        EXPECT_FALSE(ParseInt(bad)) << bad;
    }
}

TEST(Numbers, TextsRoundHalfUpAsTheyRead) {
    EXPECT_EQ(GeneralText(999.95, 4), "1000");
    EXPECT_EQ(GeneralText(12.345, 4), "12.35");
    EXPECT_EQ(GeneralText(-12346.0, 4), "-1.235E+04");
    EXPECT_EQ(GeneralText(0.00001, 4), "1E-05");
    EXPECT_EQ(GeneralText(0.0), "0");
    EXPECT_EQ(GeneralText(0.1f), "0.1");
    // As a double, 1.005 lies a little below its written value, so rounding the stored value would
    // give 1.00. The decimal digits are what must be rounded.
    EXPECT_EQ(FixedText(1.005, 2), "1.01");
    EXPECT_EQ(FixedText(0.005, 2), "0.01");
    EXPECT_EQ(FixedText(-0.0004, 2), "0.00");
    EXPECT_EQ(TrimmedText(99.999, 2), "100");
}

TEST(BigDouble, WholeNumbersStayExactThroughSumsAndTheSavedForm) {
    RandomStream random(1);
    for (int i = 0; i < 20000; ++i) {
        // The limits run from 10 to 10^15, all below 2^53, so each whole number is exact as a
        // double and a mismatch comes from BigDouble.
        const auto limit = static_cast<uint64_t>(std::pow(10, i % 15 + 1));
        const auto whole = static_cast<double>(random.Bits() % limit);
        const BigDouble number = whole;
        ASSERT_EQ((number + 1 - number).ToDouble(), 1) << whole;
        ASSERT_EQ(BigDouble(number.Mantissa(), number.Exponent()).ToDouble(), whole);
    }
}

TEST(BigDouble, ReckonsFarBeyondADouble) {
    const BigDouble huge(2.5, 400);
    EXPECT_EQ(huge * huge, BigDouble(6.25, 800));
    EXPECT_EQ(huge / BigDouble(5, 398), 50);
    EXPECT_EQ(huge - huge, 0);
    // The 1 lies 400 powers of ten lower, far beneath the mantissa's last digit, so it vanishes.
    EXPECT_EQ(huge + 1, huge);
    EXPECT_EQ(huge + BigDouble(5, 399), BigDouble(3, 400));
    // The power is near 10^607, too large for a double, so logarithms are compared.
    EXPECT_NEAR(BigDouble::Log10(BigDouble::Pow(1.15, 10000)), 10000 * std::log10(1.15), 1e-9);
    EXPECT_EQ(BigDouble::Ceiling(BigDouble(1, -40)), 1);

    const std::vector<BigDouble> rising = {-huge, -1e20, -3, 0, {1, -40}, 999, 1e15, huge};
    for (size_t i = 1; i < rising.size(); ++i) EXPECT_LT(rising[i - 1], rising[i]) << i;
}

TEST(BigDouble, TextReadsBack) {
    for (const char* text : {"0", "1500", "0.25", "1E+20", "2.5E+21", "1.5E-7", "-3.25E+326"}) {
        EXPECT_EQ(BigDouble::Parse(text).ToString(), text);
    }
    EXPECT_EQ(BigDouble::Parse("2.5e21"), BigDouble(2.5, 21));
    EXPECT_TRUE(BigDouble::Parse("NaN").IsNaN());
    for (const char* bad : {"", "e5", "1e", "coins"}) EXPECT_FALSE(BigDouble::TryParse(bad)) << bad;
}
