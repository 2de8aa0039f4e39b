#pragma once

#include "engine/base/Json.h"
#include "engine/base/Math.h"
#include "engine/base/NamedEnum.h"

#include <concepts>
#include <optional>

/// Names a record's fields, once, in the order in which they are written. That one list gives JSON, loading from
/// a template and copying.
///
///     struct ScoreData {
///         int source = 0;
///         std::string st;
///         FIELDS(source, st)
///     };
#define FIELDS(...)                                                                                                    \
    void ListFields(FieldList& fieldList) {                                                                            \
        fieldList.Add(#__VA_ARGS__ __VA_OPT__(, ) __VA_ARGS__);                                                        \
    }

class FieldList;
class SceneObject;
class CopyMap;

template <class T>
concept Record = requires(T record, FieldList list) {
    record.ListFields(list);
};

/// How forgiving a read is.
struct ReadContext {
    /// An unknown key is an error rather than ignored.
    bool isStrict = false;

    /// Set while a template loads: the node from which references are looked up. Every value is then a text:
    /// vectors are numbers between blanks, and lists have commas between their items.
    SceneObject* node = nullptr;
};

/// How one type is written, read and copied. A codec has `Read`, and may have `Write` (without it the field is
/// written as null), `Copy` (without it the field is assigned) and `Bind` (what a template does with a field that
/// it does not mention).
template <class T>
struct FieldCodec;

#define DECLARE_FIELD_CODEC(Type)                                                                                      \
    template <>                                                                                                        \
    struct FieldCodec<Type> {                                                                                          \
        static Json Write(const Type& value);                                                                          \
        static void Read(Type& value, const Json& json, const ReadContext& context);                                   \
    }

DECLARE_FIELD_CODEC(bool);
DECLARE_FIELD_CODEC(int);
DECLARE_FIELD_CODEC(int64_t);
DECLARE_FIELD_CODEC(float);
DECLARE_FIELD_CODEC(double);
DECLARE_FIELD_CODEC(std::string);
DECLARE_FIELD_CODEC(Vec2);
DECLARE_FIELD_CODEC(Vec3);
DECLARE_FIELD_CODEC(Vec4);
DECLARE_FIELD_CODEC(Color);
DECLARE_FIELD_CODEC(Rect);
DECLARE_FIELD_CODEC(Json);

/// A codec with its type erased, so that the code that walks field lists is compiled once.
struct FieldType {
    Json (*write)(const void* value);
    void (*read)(void* value, const Json& json, const ReadContext& context);
    void (*copy)(void* to, const void* from, const CopyMap& map);
    void (*bind)(void* value, std::string_view name, const ReadContext& context);
};

template <class T>
struct ErasedCodec {
    static Json Write(const void* value) {
        if constexpr (requires { FieldCodec<T>::Write; })
            return FieldCodec<T>::Write(*static_cast<const T*>(value));
        else
            return {};
    }

    static void Read(void* value, const Json& json, const ReadContext& context) {
        FieldCodec<T>::Read(*static_cast<T*>(value), json, context);
    }

    static void Copy(void* to, const void* from, const CopyMap& map) {
        if constexpr (requires { FieldCodec<T>::Copy; })
            FieldCodec<T>::Copy(*static_cast<T*>(to), *static_cast<const T*>(from), map);
        else
            *static_cast<T*>(to) = *static_cast<const T*>(from);
    }

    static void Bind(void* value, std::string_view name, const ReadContext& context) {
        if constexpr (requires { FieldCodec<T>::Bind; })
            FieldCodec<T>::Bind(*static_cast<T*>(value), name, context);
    }

    static constexpr FieldType type{Write, Read, Copy, Bind};
};

/// The fields of one record or component; valid as long as that object is.
class FieldList {
public:
    struct Field {
        void* value;
        const FieldType* type;
        std::string_view name;
    };

    template <Record T>
    static FieldList Of(const T& record) {
        FieldList list;
        const_cast<T&>(record).ListFields(list);
        return list;
    }

    template <class... Types>
    void Add(std::string_view names, Types&... values) {
        Append(names, {Field{&values, &ErasedCodec<Types>::type, {}}...});
    }

    Json Write() const;

    /// A missing key or a null leaves its field as it is. Throws a `JsonError` that names the field.
    void Read(const Json& json, const ReadContext& context) const;

    /// `from` lists the same type's fields.
    void CopyFrom(const FieldList& from, const CopyMap& map) const;

private:
    void Append(std::string_view names, std::initializer_list<Field> added);

    std::vector<Field> fields;
};

template <Record T>
struct FieldCodec<T> {
    static Json Write(const T& record) { return FieldList::Of(record).Write(); }
    static void Read(T& record, const Json& json, const ReadContext& context) {
        FieldList::Of(record).Read(json, context);
    }
    static void Copy(T& to, const T& from, const CopyMap& map) { FieldList::Of(to).CopyFrom(FieldList::Of(from), map); }
};

/// Reads a member's name or any integer.
int ReadEnum(const EnumInfo& info, const Json& json);

template <NamedEnum T>
struct FieldCodec<T> {
    static Json Write(T member) { return static_cast<int>(member); }
    static void Read(T& member, const Json& json, const ReadContext&) {
        member = static_cast<T>(ReadEnum(EnumInfo::Of<T>(), json));
    }
};

/// An absent value is written as its type's default: no key is ever left out or null.
template <class T>
struct FieldCodec<std::optional<T>> {
    static Json Write(const std::optional<T>& value) { return FieldCodec<T>::Write(value ? *value : T{}); }
    static void Read(std::optional<T>& value, const Json& json, const ReadContext& context) {
        if (!value)
            value = T{};
        FieldCodec<T>::Read(*value, json, context);
    }
};

/// Reads each item of a list into the place that `append` makes for it.
void ReadItems(void* list, void* (*append)(void* list), const FieldType& itemType, const Json& json,
               const ReadContext& context);

template <class T>
struct FieldCodec<std::vector<T>> {
    static Json Write(const std::vector<T>& list) {
        Json::Array items;
        for (const T& item : list)
            items.push_back(ErasedCodec<T>::Write(&item));
        return items;
    }

    static void Read(std::vector<T>& list, const Json& json, const ReadContext& context) {
        list.clear();
        const auto append = [](void* to) -> void* { return &static_cast<std::vector<T>*>(to)->emplace_back(); };
        ReadItems(&list, append, ErasedCodec<T>::type, json, context);
    }

    static void Copy(std::vector<T>& to, const std::vector<T>& from, const CopyMap& map) {
        to.resize(from.size());
        for (size_t index = 0; index < from.size(); ++index)
            ErasedCodec<T>::Copy(&to[index], &from[index], map);
    }
};

template <class T>
Json ToJson(const T& value) {
    return FieldCodec<T>::Write(value);
}

/// Throws `JsonError` when the value does not fit.
template <class T>
T FromJson(const Json& json, const ReadContext& context = {}) {
    T value{};
    FieldCodec<T>::Read(value, json, context);
    return value;
}
