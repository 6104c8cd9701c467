#include "cli/CommandLineText.h"

#include <gtest/gtest.h>

namespace lorvent::cli {
namespace {

TEST(CommandLineTextTest, PlaceholdersTakeTheirValuesByteForByte) {
    const struct {
        const char* text;
        std::initializer_list<std::string_view> values;
        std::string filled;
    } cases[] = {
        {"cannot access '%1': %2",
         {"/films/\xff\xfe.mkv", "No such file"},
         "cannot access '/films/\xff\xfe.mkv': No such file"},
        // A translation may put the values in another order.
        {"%2 – %1", {"a", "b"}, "b – a"},
        // A value's own placeholders are not filled.
        {"%1 and %2", {"%2", "x"}, "%2 and x"},
        {"100% of %1", {"x"}, "100% of x"},
        {"%3 has no value", {"a"}, "%3 has no value"},
        {"ends in %", {}, "ends in %"},
    };
    for (const auto& [text, values, filled] : cases)
        EXPECT_EQ(Filled(QString::fromUtf8(text), values), filled) << text;
}

} // namespace
} // namespace lorvent::cli
