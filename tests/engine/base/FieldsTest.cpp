/*
 * Writes structures with declared fields to JSON and reads them back, checking the order of keys,
 * the defaults and the path given in error messages.
 */
#include "engine/base/Fields.h"

#include <gmock/gmock.h>

namespace {

// Low is 0 and High is 10. JSON is written with the number, but may be read with the name.
NAMED_ENUM(Tier, Low, High = 10);

struct Reply {
    struct Row {
        int id = 1;
        Tier tier = Tier::Low;
        FIELDS(id, tier)
    };

    float volume = 0.3f;
    std::optional<std::string> name;
    std::vector<Row> rows;
    FIELDS(volume, name, rows)
};

} // namespace

TEST(Fields, WritesEveryFieldInDeclarationOrder) {
    // An unset optional string is written as an empty string, not as null.
    EXPECT_EQ(ToJson(Reply{.rows = {{7, Tier::High}}}).ToString(),
              R"({"volume":0.3,"name":"","rows":[{"id":7,"tier":10}]})");
}

TEST(Fields, MissingAndNullKeysKeepTheirDefaults) {
    // Absent and null keys leave the member as its initialiser set it. Outside strict mode the key
    // extra is ignored, and 2.0 passes as an integer because it is whole.
    const auto reply = FromJson<Reply>(Json::Parse(R"({"name":null,"extra":1,"rows":[{"tier":"High"},{"id":2.0}]})"));
    EXPECT_EQ(reply.volume, 0.3f);
    EXPECT_FALSE(reply.name);
    EXPECT_EQ(ToJson(reply.rows).ToString(), R"([{"id":1,"tier":10},{"id":2,"tier":0}])");
}

TEST(Fields, ErrorsSayWhereAndWhy) {
    // The unknown key is an error only because the loop asks for strict reading. The long run of
    // brackets must end in an error, not in a stack overflow.
    const std::pair<std::string, std::string> cases[] = {
        {R"({"rows":[{},{"id":"2"}]})", "rows: item 1: id: expected an integer"},
        {R"({"rows":[{"id":1e12}]})", "out of range"},
        {R"({"rows":[{"tier":"Mid"}]})", "one of Low, High"},
        {R"({"colume":1})", "unknown key \"colume\""},
        {"[]", "expected an object"},
        {R"({"volume":)", "not valid JSON"},
        {std::string(100000, '['), "nested deeper"},
    };
    for (const auto& row : cases)
        EXPECT_THAT([&] { FromJson<Reply>(Json::Parse(row.first), {.isStrict = true}); },
                    testing::ThrowsMessage<JsonError>(testing::HasSubstr(row.second)));
}

TEST(Fields, AnEnumerationMemberWhoseValueIsNoNumberIsNamed) {
    // The enumeration is described by its source text, in which a value that refers to another
    // member cannot be read as a number.
    EXPECT_THAT([] { EnumInfo("Low, High = Low"); },
                testing::ThrowsMessage<std::invalid_argument>(testing::HasSubstr("'High = Low'")));
}
