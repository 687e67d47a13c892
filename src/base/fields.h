#pragma once

#include <string_view>
#include <type_traits>
#include <utility>

// A record names each field once; JSON, the server's field map and the table file all walk that
// one list, in the order written:
//
//     struct CardVo {
//         RECORD(CardVo);
//         int FIELD(id);
//         int FIELD(level, 1);
//         std::vector<int> FIELD(team, std::vector<int>(5));
//         bool seen = false;  // an ordinary member: not saved
//     };
//
// A derived record opens with RECORD_EXTENDS(Derived, Base); the base's fields come first.

template <int Index>
struct FieldIndex {};

// Each field takes the next index by asking how many fields came before it: an overload of
// FieldCount for every field so far, the latest chosen because its rank converts best. The
// count is the class's own, so a record reads the same in every file that includes it.
template <int N>
struct FieldRank : FieldRank<N - 1> {};
template <>
struct FieldRank<0> {};

inline constexpr int kMaxFields = 200;

#define FIELDS_SO_FAR decltype(FieldCount(FieldRank<kMaxFields>{}))::value

#define RECORD_EXTENDS(Type, Base)                                  \
    using RecordBase = Base;                                        \
    static constexpr std::string_view kRecordName = #Type;          \
    static std::integral_constant<int, 0> FieldCount(FieldRank<0>); \
    static void VisitField()

#define RECORD(Type) RECORD_EXTENDS(Type, void)

#define FIELD(name, ...)                                                            \
    name __VA_OPT__(= __VA_ARGS__) FIELD_ZERO_UNLESS##__VA_OPT__(_GIVEN);           \
    template <class Self, class Visitor>                                            \
    static void VisitField(FieldIndex<FIELDS_SO_FAR>, Self& self, Visitor& visit) { \
        visit(std::string_view(#name), self.name);                                  \
    }                                                                               \
    static std::integral_constant<int, FIELDS_SO_FAR + 1> FieldCount(               \
        FieldRank<FIELDS_SO_FAR + 1>);                                              \
    static_assert(true)

#define FIELD_ZERO_UNLESS \
    {}
#define FIELD_ZERO_UNLESS_GIVEN

template <class T>
concept Record = requires {
    std::remove_cvref_t<T>::kRecordName;
};

namespace fields_detail {

template <class Type, int Index = 0, class Self, class Visitor>
void VisitFrom(Self& record, Visitor& visit) {
    if constexpr (Index == 0 && !std::is_void_v<typename Type::RecordBase>) {
        VisitFrom<typename Type::RecordBase>(record, visit);
    }
    if constexpr (requires { Type::VisitField(FieldIndex<Index>{}, record, visit); }) {
        Type::VisitField(FieldIndex<Index>{}, record, visit);
        VisitFrom<Type, Index + 1>(record, visit);
    }
}

}  // namespace fields_detail

/// Calls visit(std::string_view name, auto& value) for each field of the record.
template <Record T, class Visitor>
void ForEachField(T& record, Visitor&& visit) {
    fields_detail::VisitFrom<std::remove_const_t<T>>(record, visit);
}
