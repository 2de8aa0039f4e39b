/*
 * Converts field values to and from JSON and drives whole objects through lists of named,
 * type-erased fields. `FieldList` matches JSON members to fields by name and calls each field's
 * type functions, which for the basic types lead to the codecs here. A node in the `ReadContext`
 * changes the reading: scalars are parsed from text, a string can stand for a list, and fields
 * without a value are bound instead. Errors are `JsonError`s that gather their path on the way out
 * through `ReadAt`.
 */
#include "engine/base/Fields.h"

#include "engine/base/Format.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <limits>

namespace {

// Unwraps a parser's result, or throws an error that quotes both what was expected and the JSON
// that was found.
template <class T>
T Parsed(std::optional<T> value, const Json& json, const char* expected) {
    if (!value)
        throw JsonError(Format("expected {0}, not {1}", expected, json.ToString()));
    return *value;
}

/// Reads `[1, 2]` or "1 2". Numbers after the first `required` may be left out and are then 0.
template <size_t count>
std::array<float, count> ReadNumbers(const Json& json, size_t required = count) {
    std::vector<float> numbers;
    if (json.IsString()) {
        // Repeated spaces yield empty words, which are skipped, so "1  2" is still two numbers.
        for (const std::string_view word : Split(json.AsString(), ' '))
            if (!word.empty())
                numbers.push_back(Parsed(ParseFloat(word), json, "numbers"));
    } else {
        numbers = FromJson<std::vector<float>>(json);
    }
    if (numbers.size() < required || numbers.size() > count)
        throw JsonError(Format("expected {0} numbers, not {1}", count, json.ToString()));
    // The array starts as zeros, so numbers left out stay 0: a `Vec3` from "1 2" becomes 1, 2, 0.
    std::array<float, count> result{};
    std::ranges::copy(numbers, result.begin());
    return result;
}

/// Runs `read` and puts the place in front of its error, which so grows into a path: "data: list: item 2: ...".
template <class Read>
void ReadAt(std::string_view place, Read read) {
    try {
        read();
    } catch (const JsonError& error) {
        throw JsonError(Format("{0}: {1}", place, error.what()));
    }
}

} // namespace

Json FieldCodec<bool>::Write(const bool& value) {
    return value;
}

void FieldCodec<bool>::Read(bool& value, const Json& json, const ReadContext& context) {
    // With a node the value is text, so the two words are matched here; any other text is left to
    // `AsBool`.
    const bool isSpelled = context.node && (json.AsString() == "true" || json.AsString() == "false");
    value = isSpelled ? json.AsString() == "true" : json.AsBool();
}

Json FieldCodec<int>::Write(const int& value) {
    return value;
}

void FieldCodec<int>::Read(int& value, const Json& json, const ReadContext& context) {
    value = context.node ? Parsed(ParseInt(json.AsString()), json, "an integer") : json.AsInt();
}

Json FieldCodec<int64_t>::Write(const int64_t& value) {
    return value;
}

void FieldCodec<int64_t>::Read(int64_t& value, const Json& json, const ReadContext& context) {
    value = context.node ? Parsed(ParseInt64(json.AsString()), json, "an integer") : json.AsInt64();
}

Json FieldCodec<float>::Write(const float& value) {
    return value;
}

void FieldCodec<float>::Read(float& value, const Json& json, const ReadContext& context) {
    // Read as a double so that the range can be checked before narrowing: 1e39 fits a double but
    // no float, and converting it would be undefined.
    const double number = FromJson<double>(json, context);
    if (std::abs(number) > std::numeric_limits<float>::max())
        throw JsonError("the number is out of range");
    value = static_cast<float>(number);
}

Json FieldCodec<double>::Write(const double& value) {
    return value;
}

void FieldCodec<double>::Read(double& value, const Json& json, const ReadContext& context) {
    value = context.node ? Parsed(ParseDouble(json.AsString()), json, "a number") : json.AsDouble();
}

Json FieldCodec<std::string>::Write(const std::string& value) {
    return value;
}

void FieldCodec<std::string>::Read(std::string& value, const Json& json, const ReadContext&) {
    value = json.AsString();
}

Json FieldCodec<Vec2>::Write(const Vec2& value) {
    return Json::Array{value.x, value.y};
}

void FieldCodec<Vec2>::Read(Vec2& value, const Json& json, const ReadContext&) {
    const auto [x, y] = ReadNumbers<2>(json);
    value = {x, y};
}

Json FieldCodec<Vec3>::Write(const Vec3& value) {
    return Json::Array{value.x, value.y, value.z};
}

void FieldCodec<Vec3>::Read(Vec3& value, const Json& json, const ReadContext&) {
    // The 2 makes z optional, so a flat position may be given as two numbers.
    const auto [x, y, z] = ReadNumbers<3>(json, 2);
    value = {x, y, z};
}

Json FieldCodec<Vec4>::Write(const Vec4& value) {
    return Json::Array{value.x, value.y, value.z, value.w};
}

void FieldCodec<Vec4>::Read(Vec4& value, const Json& json, const ReadContext&) {
    const auto [x, y, z, w] = ReadNumbers<4>(json);
    value = {x, y, z, w};
}

Json FieldCodec<Color>::Write(const Color& value) {
    return Json::Array{value.r, value.g, value.b, value.a};
}

void FieldCodec<Color>::Read(Color& value, const Json& json, const ReadContext&) {
    // A string is taken as a colour notation, never as four numbers with spaces; numbers must come
    // as an array, alpha included.
    if (json.IsString()) {
        value = Parsed(Color::Parse(json.AsString()), json, "a colour such as #ff8800");
    } else {
        const auto [r, g, b, a] = ReadNumbers<4>(json);
        value = {r, g, b, a};
    }
}

Json FieldCodec<Rect>::Write(const Rect& value) {
    return Json::Object{{"x", value.x}, {"y", value.y}, {"width", value.width}, {"height", value.height}};
}

void FieldCodec<Rect>::Read(Rect& value, const Json& json, const ReadContext& context) {
    if (json.IsObject()) {
        // The list points at the members of `value`, so reading it fills them in place. Without a
        // node, a key that is left out keeps its member's present value. The object form is the
        // one that `Write` produces.
        FieldList fields;
        fields.Add("x, y, width, height", value.x, value.y, value.width, value.height);
        fields.Read(json, context);
    } else {
        const auto [x, y, width, height] = ReadNumbers<4>(json);
        value = {x, y, width, height};
    }
}

Json FieldCodec<Json>::Write(const Json& value) {
    return value;
}

void FieldCodec<Json>::Read(Json& value, const Json& json, const ReadContext&) {
    value = json;
}

// Pairs one comma-separated string of names with the fields in order. From "x, y" the first round
// takes "x" and leaves " y", which the trim cleans; the names must therefore stand in the same
// order as the values.
void FieldList::Append(std::string_view names, std::initializer_list<Field> added) {
    for (Field field : added) {
        const size_t comma = std::min(names.find(','), names.size());
        field.name = Trim(names.substr(0, comma));
        // After the last name there is no comma to skip, and the minimum keeps the cut within the
        // text.
        names.remove_prefix(std::min(comma + 1, names.size()));
        fields.push_back(field);
    }
}

Json FieldList::Write() const {
    Json::Object members;
    for (const Field& field : fields)
        members.push_back({std::string(field.name), field.type->write(field.value)});
    return members;
}

void FieldList::Read(const Json& json, const ReadContext& context) const {
    // Goes through the JSON rather than the fields, so that unknown keys are noticed; they throw
    // when the context is strict and are ignored otherwise. A null leaves the field as it was.
    for (const Json::Member& member : json.AsObject()) {
        const auto field = std::ranges::find(fields, member.key, &Field::name);
        if (field == fields.end() && context.isStrict)
            throw JsonError(Format("unknown key \"{0}\"", member.key));
        if (field != fields.end() && !member.value.IsNull())
            ReadAt(field->name, [&] { field->type->read(field->value, member.value, context); });
    }
    // Fields that the JSON does not mention get a second chance: their type may find a value
    // through the node, under the field's name.
    if (context.node)
        for (const Field& field : fields)
            if (!json.Find(field.name))
                ReadAt(field.name, [&] { field.type->bind(field.value, field.name, context); });
}

// Fields are paired by position, not by name, and this list's type copies both sides. Both lists
// must therefore describe the same fields in the same order.
void FieldList::CopyFrom(const FieldList& from, const CopyMap& map) const {
    for (size_t index = 0; index < fields.size(); ++index)
        fields[index].type->copy(fields[index].value, from.fields[index].value, map);
}

// A number is taken as it is, without a check that a member has that value; a string must be a
// member's name.
int ReadEnum(const EnumInfo& info, const Json& json) {
    if (!json.IsString())
        return json.AsInt();
    std::string names;
    // Builds the expectation for the error message, such as "one of Left, Right" for an enum with
    // those two members.
    for (const EnumInfo::Member& member : info.Members())
        names += Format(names.empty() ? "one of {0}" : ", {0}", member.name);
    return Parsed(info.ValueOf(json.AsString()), json, names.c_str());
}

// Fills a list of any item type: `append` adds an item and returns its place, which `itemType`
// then reads into. Items already in the list are kept, as nothing is cleared here.
void ReadItems(void* list, void* (*append)(void* list), const FieldType& itemType, const Json& json,
               const ReadContext& context) {
    Json::Array pieces;
    // With a node, "a, b" gives the pieces "a" and "b", and an empty string gives no items at all
    // rather than one empty item.
    const bool isCommaList = context.node && json.IsString();
    if (isCommaList && !json.AsString().empty())
        for (const std::string_view piece : Split(json.AsString(), ','))
            pieces.emplace_back(Trim(piece));

    int index = 0;
    for (const Json& item : isCommaList ? pieces : json.AsArray()) {
        void* place = append(list);
        // A null item keeps the value it was appended with but still takes its position, so [1,
        // null, 3] gives three items. Errors count items from 0.
        if (!item.IsNull())
            ReadAt(Format("item {0}", index), [&] { itemType.read(place, item, context); });
        ++index;
    }
}
